#include "common/language_blocks.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kw {

namespace {

// Window, separator line, last line. Some windows read a few lines outside
// their block as well (by line number alone); those are not blocks.
constexpr std::array Blocks{
    LanguageBlock{"Add6", 415, 533},
    LanguageBlock{"EditForm", 534, 610},
    LanguageBlock{"CompareFRM", 534, 610},
    LanguageBlock{"CompareSameFRM", 534, 610},
    LanguageBlock{"AncestForm", 611, 650},
    LanguageBlock{"GrpForm", 651, 724},
    LanguageBlock{"GEDCOMIN", 741, 865},
    LanguageBlock{"GEDCOMOUT", 741, 865},
    LanguageBlock{"SelectF", 865, 883},
    LanguageBlock{"SelectZ", 865, 883},
    LanguageBlock{"TreeForm", 884, 948},
    LanguageBlock{"BOXform", 884, 948},
    LanguageBlock{"CustomFormTODO", 1004, 1212},
    LanguageBlock{"CustomForm", 1004, 1199},
    LanguageBlock{"CommaDel", 1004, 1199},
    LanguageBlock{"TimeForm", 1213, 1235},
    LanguageBlock{"TimeIND", 1213, 1235},
    LanguageBlock{"AllRelate", 1213, 1223},
    LanguageBlock{"Picture2", 1231, 1278},
    LanguageBlock{"Numberl", 1279, 1293},
    LanguageBlock{"LocationForm", 1279, 1293},
    LanguageBlock{"Rerange", 1279, 1309},
    LanguageBlock{"RegisterFRM", 1385, 1470},
    LanguageBlock{"PREVIEW", 1680, 1702},
    LanguageBlock{"GlobalForm", 1725, 1782},
    LanguageBlock{"UpLowForm", 1725, 1782},
    LanguageBlock{"LastFirstForm", 1725, 1782},
    LanguageBlock{"GlobEvenForm", 1725, 1782},
    LanguageBlock{"AddSour", 1725, 1782},
    LanguageBlock{"WordForm", 1783, 1832},
    LanguageBlock{"QualFRM", 1891, 1957},
    LanguageBlock{"LocChange", 1958, 1976},
    LanguageBlock{"DeleteFRM", 1958, 2009},
    LanguageBlock{"FlagFRM", 2010, 2054},
    LanguageBlock{"SplitFRM", 2010, 2054},
    LanguageBlock{"RangeFRM", 2052, 2055},
    LanguageBlock{"mergeFRM", 2056, 2079},
    LanguageBlock{"backup", 2080, 2132},
    LanguageBlock{"SubmitFRM", 2132, 2137},
    LanguageBlock{"ErrorReportForm", 2170, 2195},
    LanguageBlock{"CompBorn", 2225, 2232},
    LanguageBlock{"RELATEW", 2233, 2263},
    LanguageBlock{"OptionsFRM", 2264, 2354},
    LanguageBlock{"AncBox", 2355, 2366},
    LanguageBlock{"Colla", 2355, 2371},
    LanguageBlock{"CollaBox", 2355, 2366},
    LanguageBlock{"AncFan", 2355, 2366},
    LanguageBlock{"RestoreF", 2373, 2408},
    LanguageBlock{"ReasonFRM", 2410, 2437},
    LanguageBlock{"UnlinkedFRM", 2410, 2437},
    LanguageBlock{"BOXform", 2438, 2448},
    LanguageBlock{"CalendarFRM", 2459, 2487},
    LanguageBlock{"EditForm", 2697, 3213},
    LanguageBlock{"CompareFRM", 2697, 3213},
    LanguageBlock{"CompareSameFRM", 2697, 3926},
    LanguageBlock{"SourceGridFRM", 3214, 3250},
    LanguageBlock{"SourceGrid2FRM", 3214, 3250},
    LanguageBlock{"SourceEdit", 3251, 3324},
    LanguageBlock{"SourceEdit2", 3251, 3324},
    LanguageBlock{"SourceEditSpecial", 3251, 3324},
    LanguageBlock{"SourceSelect", 3325, 3345},
    LanguageBlock{"SourcePrint", 3325, 3345},
    LanguageBlock{"FamView", 3346, 3363},
    LanguageBlock{"ConvertForm", 3364, 3488},
    LanguageBlock{"DateRange", 3489, 3503},
    LanguageBlock{"LocationDetails", 3504, 3565},
    LanguageBlock{"LocationDetails2", 3504, 3565},
    LanguageBlock{"CompareLocations", 3504, 3565},
    LanguageBlock{"OptionsFRM", 3588, 3616},
    LanguageBlock{"RepositoryFRM", 3617, 3644},
    LanguageBlock{"RepoFRM", 3617, 3644},
    LanguageBlock{"WitnessFRM", 3661, 3686},
    LanguageBlock{"Witness2FRM", 3661, 3686},
    LanguageBlock{"AddSour", 3687, 4284},
    LanguageBlock{"UpLowForm", 3687, 3717},
    LanguageBlock{"LastFirstForm", 3687, 3717},
    LanguageBlock{"GlobalForm", 3718, 3768},
    LanguageBlock{"GlobEvenForm", 3718, 3768},
    LanguageBlock{"RestoreF", 3822, 3831},
    LanguageBlock{"SourcePrint", 3832, 3848},
    LanguageBlock{"GrpForm", 3858, 3909},
    LanguageBlock{"KWMain", 3917, 3928},
    LanguageBlock{"NoteUtilityFRM", 3917, 3961},
    LanguageBlock{"MailSelect", 3965, 3970},
};

} // namespace

std::span<const LanguageBlock> LanguageBlocks() { return Blocks; }

const LanguageBlock& LanguageBlockOf(std::string_view window, int ordinal)
{
    for (const auto& block : Blocks)
        if (block.window == window && ordinal-- == 0)
            return block;
    throw std::out_of_range("no language block for window " + std::string(window));
}

} // namespace kw
