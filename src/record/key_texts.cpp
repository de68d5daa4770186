#include "record/key_texts.h"

#include "common/error_trap.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// ncode right-aligned in `width` characters; blanks when it is 0 or less.
void NumberToKey(std::size_t width)
{
    KeyText = Space(static_cast<int64_t>(width));
    if (ncode <= 0)
        return;
    KeyText = RSet(std::to_string(ncode), width);
}

char ByteChar(int32_t value) { return static_cast<char>(static_cast<unsigned char>(value & 0xFF)); }

unsigned KeyTextByte(std::size_t index)
{
    return index < KeyText.size() ? static_cast<unsigned char>(KeyText[index]) : 0u;
}

} // namespace

void NumberToKey7()
{
    ProcTrace trace("-NumberToKey7", ALLNEEDW);
    if (ncode > 9999999)
        ui().msgBox("Invalid number for ncode", vbOKOnly);
    NumberToKey(7);
}

void NumberToKey8()
{
    ProcTrace trace("-NumberToKey8", ALLNEEDW);
    NumberToKey(8);
}

int32_t KeyToNumber()
{
    ProcTrace trace("-KeyToNumber", ALLNEEDW);
    ncode = RoundHalfEven(Val(KeyText));
    return ncode;
}

void OldKeyToNumber()
{
    ProcTrace trace("-OldKeyToNumber", ALLNEEDW);
    ncode = static_cast<int32_t>(65536u * KeyTextByte(1) + 256u * KeyTextByte(2) + KeyTextByte(3));
}

void NumberToOldKey()
{
    ProcTrace trace("-NumberToOldKey", ALLNEEDW);
    KeyText = Space(4);
    KeyText[0] = '\0';
    KeyText[1] = '\0';
    if (ncode >= 65536) {
        KeyText[1] = ByteChar(ncode / 65536);
        ncode %= 65536;
    }
    KeyText[2] = '\0';
    if (ncode >= 256) {
        KeyText[2] = ByteChar(ncode / 256);
        ncode %= 256;
    }
    if (ncode >= 0)
        KeyText[3] = ByteChar(ncode);
}

std::string NumberToBinaryCode(const int32_t& number)
{
    ProcTrace trace("-NumberToBinaryCode", ALLNEEDW);
    if (number > 16000000) {
        ui().beep();
        return NullCode;
    }
    std::string code(4, '\0');
    code[2] = ByteChar(number / 65536);
    code[1] = ByteChar((number % 65536) / 256);
    code[0] = ByteChar(number % 256);
    return code;
}

void NumberToBinKey()
{
    ProcTrace trace("-NumberToBinKey", ALLNEEDW);
    KeyText = NullCode;
    const std::string lowFirst = NumberToBinaryCode(ncode);
    KeyText.assign(lowFirst.rbegin(), lowFirst.rend());
}

} // namespace kw
