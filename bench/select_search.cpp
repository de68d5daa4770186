// The first page of the person selection window against the raw walk of the
// record manager over the same keys.
//
// A database of generated families (100,000 persons by default) gets
// reference numbers shared by groups of persons. Three searches are typed into
// the selection window and Find is pressed: a surname ("* Jensen", the long
// surname key), a given-name mask ("A?ders *", the full-name key with a
// mask) and a reference number ("/F7"). Each fills the first page of the name
// list (1,000 names at most) and draws the first person's details. Beside
// each, the same persons are read straight through BTRCALL: one positioning
// call on the same key and Get Next while the pattern holds, the numbers
// collected with the conversion the window uses, nothing shown. Each line
// prints the best of a few runs of both and their ratio.
//
//   bench_select_search [persons]

#include "bench/common/bench_database.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/codepage.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/open_close.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "select/select_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace kw;

constexpr int Runs = 20;
constexpr int PageSize = 1000;
constexpr int ReferenceGroups = 50;

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Check(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "bench_select_search: %s failed\n", what);
    std::exit(1);
}

// Every person gets the reference "F<n>" with n = number modulo the groups.
void AddReferences(int32_t persons)
{
    RecordTransaction transaction;
    for (int32_t n = 1; n <= persons; ++n) {
        xcode = n;
        ReadCode();
        Check(BtrStatus == 0, "reading a person");
        PersonRec.RefNumber() = "F" + std::to_string(n % ReferenceGroups);
        UpdatePerson();
        Check(BtrStatus == 0, "storing a reference number");
    }
    Check(transaction.commit(), "committing the reference numbers");
}

// The raw walk: one positioning call, then Get Next while `goesOn`, keeping
// the persons that are `listed`, at most a page.
std::size_t RawWalk(int16_t key, const std::string& start, int16_t op, const std::function<bool()>& goesOn,
                    const std::function<bool()>& listed)
{
    std::vector<int32_t> numbers;
    KeyNumber = key;
    SetKeyBuffer(KeyBufPerson, start);
    LenPerson = PersonRecord::Size;
    int16_t status = CallRecordManager(op, MainSet.access(DbFile::Person));
    while (status == 0 && numbers.size() < PageSize && goesOn()) {
        if (listed())
            numbers.push_back(FieldNumber(PersonRec.RecordNumber().view()));
        LenPerson = PersonRecord::Size;
        status = CallRecordManager(B_GET_NEXT, MainSet.access(DbFile::Person));
    }
    return numbers.size();
}

struct Case {
    const char* what;
    std::string typed;
    std::function<std::size_t()> raw;
};

struct Best {
    double select = 1e300;
    double raw = 1e300;
    std::size_t lines = 0;
    std::size_t rawLines = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const int32_t persons = argc > 1 ? std::atoi(argv[1]) : 100000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::InstallNoDialogs();
    const bench::GeneratedFolder database(persons);
    database.select();
    OpenFiles();
    Check(FilesOpen, "opening the generated database");
    AddReferences(persons);
    LargeSelectList = 0;
    BirthOrder = 0;
    AltNameSearch = 0;

    auto* window = new SelectF;
    const std::string surname = "JENSEN    ";
    const std::string reference = Fixed("F7", 30);
    const auto sameSurname = [&] { return PersonRec.LongNameKey().view().substr(0, 10) == surname; };
    const auto givenStartsWithA = [] { return PersonRec.LongNameKey().view()[10] == 'A'; };
    const auto fitsMask = [] { return PersonRec.LongNameKey().view().substr(12, 8) == "DERS    "; };
    const auto sameReference = [&] { return PersonRec.RefNumber().view() == reference; };
    const Case cases[] = {
        {"surname: * Jensen (long key 4)", "* Jensen",
         [&] { return RawWalk(4, surname, B_GET_GE, sameSurname, sameSurname); }},
        {"given-name mask: A?ders * (key 2)", "A?ders *",
         [&] { return RawWalk(2, "A", B_GET_GE, givenStartsWithA, fitsMask); }},
        {"reference: /F7 (key 3)", "/F7", [&] { return RawWalk(3, reference, B_GET_EQUAL, sameReference, sameReference); }},
    };

    std::printf("%d persons; first page of at most %d names; best of %d runs\n", persons, PageSize, Runs);
    std::printf("%-36s %7s %10s %7s %10s %7s\n", "search", "lines", "window ms", "walked", "BTRCALL ms", "ratio");
    for (const Case& c : cases) {
        Best best;
        for (int round = 0; round < Runs; ++round) {
            best.select = std::min(best.select, Milliseconds([&] {
                                       window->NameTXT->setText(toQt(c.typed));
                                       window->SearchCMD_Click();
                                   }));
            best.lines = static_cast<std::size_t>(window->LineCount);
            best.raw = std::min(best.raw, Milliseconds([&] { best.rawLines = c.raw(); }));
        }
        std::printf("%-36s %7zu %10.2f %7zu %10.2f %7.2f\n", c.what, best.lines, best.select, best.rawLines, best.raw,
                    best.select / best.raw);
    }
    delete window;
    CloseFiles();
    return 0;
}
