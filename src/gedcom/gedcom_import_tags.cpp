#include "gedcom/gedcom_import_tags.h"

#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"

#include <utility>

namespace kw {

namespace {

constexpr std::pair<int, const char*> EventTags[] = {
    {1, "BIRT"},    {5, "BAPM"},    {9, "CHR "},    {13, "DEAT"},   {16, "BURI"},   {19, "CREM"},
    {23, "ADOP"},   {30, "_ADPF"},  {40, "_ADPM"},  {50, "BAPL"},   {60, "BARM"},   {70, "BASM"},
    {80, "BLES"},   {82, "_BRTM"},  {85, "CENS"},   {90, "CHRA"},   {100, "CONF"},  {110, "CONL"},
    {120, "EMIG"},  {130, "ENDL"},  {140, "EVEN"},  {150, "FCOM"},  {155, "_FNRL"}, {160, "GRAD"},
    {170, "IMMI"},  {174, "_INTE"}, {180, "NATU"},  {190, "ORDN"},  {200, "PROB"},  {210, "RETI"},
    {215, "RESI"},  {220, "SLGC"},  {230, "WILL"},  {233, "_YART"}, {235, "_HCHR"}, {236, "_CHWN"},
    {237, "_MEMR"}, {381, "_NLIV"}, {385, "_NMAR"}, {388, "NCHI 0"}, {401, "OCCU"}, {405, "_MILT"},
    {410, "RELI"},  {420, "EDUC"},  {430, "NATI"},  {440, "CAST"},  {450, "REFN"},  {460, "AFN "},
    {470, "SSN "},  {480, "_PRMN"}, {490, "IDNO"},  {502, "_LNC"},  {510, "_HEIG"}, {520, "_WEIG"},
    {530, "_EYEC"}, {540, "_HAIR"}, {550, "DSCR"},  {555, "PROP"},  {560, "_MEDC"}, {570, "CAUS"},
    {580, "NCHI"},  {590, "ANCI"},  {600, "DESI"},  {701, "MARR"},  {703, "MARR"},  {705, "MARR"},
    {710, "DIV "},  {720, "MARB"},  {725, "_MBON"}, {730, "MARC"},  {740, "MARL"},  {750, "MARS"},
    {753, "_MARI"}, {760, "DIVF"},  {770, "_SEPR"}, {780, "ANUL"},  {790, "ENGA"},  {800, "SLGS"},
    {805, "RESI"},  {810, "EVEN"},  {814, "CENS"},  {910, "_NMR"},  {920, "_COML"}, {930, "NCHI 0"},
    {940, "NCHI"},  {960, "RFN "},  {970, "REFN"},
};

constexpr std::pair<int, const char*> NameTagList[] = {
    {5, "NICK"},      {10, "_SHON"}, {15, "_ADPN"}, {20, "_HEBN"}, {25, "_CENN"}, {30, "_MARN"},
    {35, "_RUFNAME"}, {40, "_FARN"}, {45, "_BIRN"}, {50, "_INDN"}, {55, "_FKAN"}, {60, "_CURN"},
    {65, "_SLDN"},    {68, "_FRKA"}, {70, "_RELN"}, {80, "_CALL"}, {85, "_INDG"}, {95, "_OTHN"},
};

// A file whose mere presence makes alias names travel as ALIA lines.
constexpr const char* AliasMarkerFile = "KWALIA.TXT";

bool AliasMarkerPresent()
{
    for (const std::string& folder : {ProgramPath, WorkPath}) {
        if (!folder.empty() && FindExistingFile(folder, AliasMarkerFile))
            return true;
    }
    return false;
}

} // namespace

void LoadGedcomTags()
{
    GedEventTag.fill({});
    for (const auto& [slot, tag] : EventTags)
        GedEventTag[slot] = tag;
    GedNameTag.fill({});
    GedNameTag[1] = AliasMarkerPresent() ? "ALIA" : "_AKAN";
    for (const auto& [slot, tag] : NameTagList)
        GedNameTag[slot] = tag;
}

std::string TagAfterLevel(std::string_view lineText, int width)
{
    return Mid(std::string(lineText) + " xxxx", 3, width);
}

int FindEventTag(GedcomTagRange range, std::string_view tag4, std::string_view tag5)
{
    for (int slot = range.first; slot <= range.last; ++slot) {
        const std::string& tag = GedEventTag[slot];
        if (!tag.empty() && (tag == tag4 || tag == tag5))
            return slot;
    }
    return 0;
}

int FindNameTag(std::string_view tag)
{
    for (int slot = NameTags.first; slot <= NameTags.last; ++slot) {
        if (!GedNameTag[slot].empty() && GedNameTag[slot] == tag)
            return slot;
    }
    return 0;
}

} // namespace kw
