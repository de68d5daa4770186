#include "bench/common/gedcom_generator.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kw::generate {

namespace {

// A small, fast and repeatable random source (64-bit linear congruential).
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    uint32_t below(uint32_t n)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>((state_ >> 33) % n);
    }
    bool percent(uint32_t p) { return below(100) < p; }
    template <typename T, std::size_t N> const T& pick(const std::array<T, N>& items) { return items[below(N)]; }

private:
    uint64_t state_;
};

const std::array<const char*, 24> MaleNames = {"Johann", "Peter",  "Hans",   "Jakob",  "Søren",   "José",
                                               "Jürgen", "Olaf",   "Thomas", "Andrés", "Niels",   "Karl",
                                               "Michel", "Björn",  "Henrik", "Lukas",  "François", "Ivan",
                                               "Matthias", "Erik", "Anton", "Sébastien", "Paul",    "Georg"};
const std::array<const char*, 24> FemaleNames = {"Anna",   "Maria",  "Elisabeth", "Åse",     "Renée", "Zoë",
                                                 "Karin",  "Sofie",  "Margarethe", "Inés",   "Greta", "Helga",
                                                 "Louise", "Chloé",  "Ingrid",    "Marta",   "Ursula", "Hélène",
                                                 "Berit",  "Frida",  "Katharina", "Dörte",   "Lena",  "Ida"};
const std::array<const char*, 24> Surnames = {"Müller",  "Schmidt", "Østergård", "Brändli", "Jensen", "Fischer",
                                              "Weber",   "Meyer",   "Wagner",    "Becker",  "Hansen", "Schulz",
                                              "Hoffmann", "Dubois", "García",    "Nielsen", "Koch",   "Bauer",
                                              "Richter", "Klein",   "Wolf",      "Schröder", "Neumann", "Zimmermann"};
const std::array<const char*, 16> Places = {
    "Zürich, Zürich, Switzerland", "Bern, Bern, Switzerland",      "Aarhus, Jylland, Denmark",
    "København, Sjælland, Denmark", "Köln, Nordrhein-Westfalen, Germany", "München, Bayern, Germany",
    "Lyon, Rhône, France",          "Sevilla, Andalucía, Spain",    "Malmö, Skåne, Sweden",
    "Bergen, Hordaland, Norway",    "Cork, Munster, Ireland",       "Boston, Massachusetts, USA",
    "Göteborg, Västra Götaland, Sweden",    "Basel, Basel-Stadt, Switzerland", "Odense, Fyn, Denmark",
    "Hamburg, Hamburg, Germany"};
const std::array<const char*, 12> Occupations = {"Baker",  "Farmer", "Smith",   "Teacher", "Weaver",  "Miller",
                                                 "Sailor", "Carpenter", "Merchant", "Tailor", "Shoemaker", "Clerk"};
const std::array<const char*, 12> Months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

constexpr int32_t SourceCount = 60;
// Persons per scanned page kept as an object record of its own.
constexpr int32_t PersonsPerScan = 50;
constexpr int FirstYear = 1650;

struct Person {
    bool male = true;
    std::string given;
    std::string surname;
    int born = 0;
    int32_t parentFamily = 0;
    std::vector<int32_t> spouseFamilies;
};

struct Family {
    int32_t husband = 0;
    int32_t wife = 0;
    int year = 0;
    std::vector<int32_t> children;
};

class Writer {
public:
    Writer(const std::filesystem::path& file, int32_t persons, uint64_t seed)
        : out_(file, std::ios::binary | std::ios::trunc), wanted_(persons), random_(seed)
    {
        if (!out_)
            throw std::runtime_error("cannot write " + file.string());
    }

    GeneratedGedcom write()
    {
        build();
        line("0 HEAD");
        line("1 SOUR KW6BENCH");
        line("2 NAME Generated family tree");
        line("1 DATE 5 JAN 2024");
        line("1 SUBM @U1@");
        line("1 GEDC");
        line("2 VERS 5.5.1");
        line("2 FORM LINEAGE-LINKED");
        line("1 CHAR UTF-8");
        line("0 @U1@ SUBM");
        line("1 NAME Bench");
        for (std::size_t i = 0; i < persons_.size(); ++i)
            writePerson(static_cast<int32_t>(i + 1));
        for (std::size_t i = 0; i < families_.size(); ++i)
            writeFamily(static_cast<int32_t>(i + 1));
        for (int32_t s = 1; s <= SourceCount; ++s) {
            line("0 @S" + std::to_string(s) + "@ SOUR");
            line("1 TITL Church book of " + std::string(Places[s % Places.size()]) + ", volume " + std::to_string(s));
            line("1 AUTH Parish office");
        }
        for (int32_t o = 1; o <= scans(); ++o) {
            line("0 @O" + std::to_string(o) + "@ OBJE");
            line("1 FILE scans/register" + std::to_string(o) + ".jpg");
            line("1 FORM jpg");
            line("1 TITL Register page " + std::to_string(o));
        }
        for (int32_t n = 1; n <= notes_; ++n) {
            line("0 @N" + std::to_string(n) + "@ NOTE Remembered by the family as a kind person who");
            line("1 CONC  worked hard all " + std::string(random_.percent(50) ? "her" : "his") + " life.");
            line("1 CONT Letters of " + std::to_string(FirstYear + n % 300) + " are kept.");
        }
        line("0 TRLR");
        out_.flush();
        if (!out_)
            throw std::runtime_error("writing the generated GEDCOM file failed");
        return {static_cast<int32_t>(persons_.size()), static_cast<int32_t>(families_.size()), notes_,
                SourceCount, scans(), lines_};
    }

private:
    int32_t newPerson(bool male, const std::string& surname, int born, int32_t parentFamily)
    {
        Person p;
        p.male = male;
        p.given = male ? random_.pick(MaleNames) : random_.pick(FemaleNames);
        p.surname = surname;
        p.born = born;
        p.parentFamily = parentFamily;
        persons_.push_back(std::move(p));
        return static_cast<int32_t>(persons_.size());
    }

    int32_t scans() const { return std::max<int32_t>(1, wanted_ / PersonsPerScan); }

    // A photograph written in place under its owner.
    void photograph(const std::string& file, const std::string& title)
    {
        line("1 OBJE");
        line("2 FILE " + file);
        line("2 FORM jpg");
        line("2 TITL " + title);
    }

    int32_t left() const { return wanted_ - static_cast<int32_t>(persons_.size()); }

    // Couples over generations: each grown child may marry a newcomer and
    // have children of its own; when no one is left to marry, a new couple
    // of founders arrives.
    void build()
    {
        std::deque<int32_t> grownUp;
        while (left() > 0) {
            int32_t partner = 0;
            if (!grownUp.empty()) {
                partner = grownUp.front();
                grownUp.pop_front();
                if (random_.percent(15))
                    continue; // stays single
            } else {
                partner = newPerson(true, random_.pick(Surnames), FirstYear + static_cast<int>(random_.below(60)), 0);
            }
            if (left() == 0)
                break;
            const Person& known = persons_[partner - 1];
            const bool partnerMale = known.male;
            const int year = known.born + 20 + static_cast<int>(random_.below(10));
            const std::string familyName = partnerMale ? known.surname : random_.pick(Surnames);
            const int32_t spouse = newPerson(!partnerMale, partnerMale ? random_.pick(Surnames) : familyName,
                                             known.born + static_cast<int>(random_.below(7)) - 3, 0);
            Family family;
            family.husband = partnerMale ? partner : spouse;
            family.wife = partnerMale ? spouse : partner;
            family.year = year;
            families_.push_back(family);
            const int32_t familyNumber = static_cast<int32_t>(families_.size());
            persons_[partner - 1].spouseFamilies.push_back(familyNumber);
            persons_[spouse - 1].spouseFamilies.push_back(familyNumber);
            const int children = std::min<int>(static_cast<int>(random_.below(6)), left());
            for (int c = 0; c < children; ++c) {
                const int32_t child = newPerson(random_.percent(50), familyName, year + 1 + 2 * c, familyNumber);
                families_[familyNumber - 1].children.push_back(child);
                grownUp.push_back(child);
            }
        }
    }

    std::string date(int year)
    {
        return std::to_string(1 + random_.below(28)) + " " + random_.pick(Months) + " " + std::to_string(year);
    }

    void event(const char* tag, int year, bool cite)
    {
        line(std::string("1 ") + tag);
        line("2 DATE " + (random_.percent(10) ? "ABT " + std::to_string(year) : date(year)));
        line("2 PLAC " + std::string(random_.pick(Places)));
        if (cite) {
            line("2 SOUR @S" + std::to_string(1 + random_.below(SourceCount)) + "@");
            line("3 PAGE p. " + std::to_string(1 + random_.below(400)));
            line("3 QUAY " + std::to_string(random_.below(4)));
        }
    }

    void writePerson(int32_t number)
    {
        const Person& p = persons_[number - 1];
        line("0 @I" + std::to_string(number) + "@ INDI");
        line("1 NAME " + p.given + " /" + p.surname + "/");
        line("2 GIVN " + p.given);
        line("2 SURN " + p.surname);
        line(std::string("1 SEX ") + (p.male ? "M" : "F"));
        event("BIRT", p.born, random_.percent(60));
        if (random_.percent(50))
            event("CHR", p.born, false);
        const int died = p.born + 30 + static_cast<int>(random_.below(60));
        if (died < 2020) {
            event("DEAT", died, random_.percent(40));
            if (random_.percent(60))
                event("BURI", died, false);
        }
        if (random_.percent(35))
            line("1 OCCU " + std::string(random_.pick(Occupations)));
        if (random_.percent(10))
            line("1 NOTE @N" + std::to_string(++notes_) + "@");
        if (random_.percent(8))
            photograph("photos/I" + std::to_string(number) + ".jpg", "Portrait of " + p.given + " " + p.surname);
        if (random_.percent(5))
            line("1 OBJE @O" + std::to_string(1 + random_.below(static_cast<uint32_t>(scans()))) + "@");
        if (p.parentFamily > 0)
            line("1 FAMC @F" + std::to_string(p.parentFamily) + "@");
        for (const int32_t family : p.spouseFamilies)
            line("1 FAMS @F" + std::to_string(family) + "@");
        line("1 CHAN");
        line("2 DATE 5 JAN 2024");
    }

    void writeFamily(int32_t number)
    {
        const Family& f = families_[number - 1];
        line("0 @F" + std::to_string(number) + "@ FAM");
        line("1 HUSB @I" + std::to_string(f.husband) + "@");
        line("1 WIFE @I" + std::to_string(f.wife) + "@");
        event("MARR", f.year, random_.percent(30));
        if (random_.percent(5))
            photograph("photos/F" + std::to_string(number) + ".jpg", "Wedding of " + std::to_string(f.year));
        for (const int32_t child : f.children)
            line("1 CHIL @I" + std::to_string(child) + "@");
    }

    void line(const std::string& text)
    {
        out_ << text << "\r\n";
        ++lines_;
    }

    std::ofstream out_;
    int32_t wanted_;
    Random random_;
    std::vector<Person> persons_;
    std::vector<Family> families_;
    int32_t notes_ = 0;
    int64_t lines_ = 0;
};

} // namespace

GeneratedGedcom WriteGeneratedGedcom(const std::filesystem::path& file, int32_t persons, uint64_t seed)
{
    Writer writer(file, persons, seed);
    return writer.write();
}

} // namespace kw::generate
