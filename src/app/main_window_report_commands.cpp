// The report, chart and list commands of the main window's Descendant,
// Ancestor, Lists and Other menus: each tells its window which report it
// serves through ReportKind and a few other codes, then shows it modeless.

#include "app/window_commands.h"

#include <iterator>

namespace kw {

namespace {

using K = CommandKind;
using E = OnError;
using P = Pointer;

// A report kind outlives its command: the windows read it in their own
// buttons, the parameter file picks its block by it and the preview's Print
// button finds its window by it, so it is set even when the window is open.
constexpr WindowCommand Rows[] = {
    // Descendant menu
    {.item = "boxchart", .handler = "+boxchart_Click", .window = "BOXform", .reportKind = "B",
     .programLocation0 = true, .startPerson0 = true, .onError = E::Trap},
    {.item = "family4", .handler = "+family4_Click", .window = "BOXform", .reportKind = "4",
     .programLocation0 = true, .startPerson0 = true, .onError = E::Skip},
    {.item = "descendant", .handler = "+descendant_Click", .window = "DescForm", .reportKind = "D",
     .programLocation0 = true, .onError = E::Trap},
    {.item = "register", .handler = "+register_Click", .window = "RegisterFRM", .reportKind = "R",
     .programLocation0 = true, .onError = E::Trap},
    {.item = "indent", .handler = "+indent_Click", .window = "RegisterFRM", .reportKind = "I",
     .programLocation0 = true, .onError = E::Trap},
    {.item = "CountOfD", .handler = "+CountOfD_Click", .window = "CountD", .reportKind = "m",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    {.item = "DescMarrRecordsmnu", .handler = "+DescMarrRecordsmnu_Click", .window = "RegFrench",
     .reportKind = "regfrench", .programLocation0 = true},
    // Ancestor menu
    {.item = "Anchart", .handler = "+Anchart_Click", .window = "AncestForm", .kind = K::AncestorChart,
     .reportKind = "a", .programLocation0 = true, .passedPerson0 = true, .eventsBefore = true,
     .onError = E::Trap},
    {.item = "collapsed", .handler = "+collapsed_Click", .window = "Colla", .reportKind = "Z",
     .programLocation0 = true, .startPerson0 = true, .outputMode = "P"},
    {.item = "colboxmnu", .handler = "+colboxmnu_Click", .window = "CollaBox", .reportKind = "collapsebox",
     .programLocation0 = true, .startPerson0 = true, .outputMode = "P"},
    {.item = "Ahnen", .handler = "+Ahnen_Click", .window = "RegisterFRM", .reportKind = "L",
     .programLocation0 = true, .onError = E::Trap},
    {.item = "Ahnencustom", .handler = "+Ahnencustom_Click", .window = "CustomForm", .reportKind = "l",
     .programLocation0 = true, .eventsBefore = true},
    {.item = "AncBoxMNU", .handler = "+AncBoxMNU_Click", .window = "AncBox", .reportKind = "5",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    {.item = "AncFanMNU", .handler = "+AncFanMNU_Click", .window = "AncFan", .reportKind = "fan",
     .programLocation0 = true, .eventsBefore = true},
    // Lists menu
    {.item = "alpharep", .handler = "+alpharep_Click", .window = "CustomForm", .reportKind = "A",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    {.item = "numerrep", .handler = "+numerrep_Click", .window = "CustomForm", .reportKind = "N",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    {.item = "refrep", .handler = "+refrep_Click", .window = "CustomForm", .reportKind = "r",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    {.item = "birthday", .handler = "+birthday_Click", .window = "CustomForm", .reportKind = "b",
     .programLocation0 = true, .eventsBefore = true},
    {.item = "missingRpt", .handler = "+missingRpt_Click", .window = "MISSFORM", .reportKind = "M",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    {.item = "missingSourcesrpt", .handler = "+missingSourcesrpt_Click", .window = "MissSource",
     .reportKind = "Msource", .programLocation0 = true, .eventsBefore = true},
    {.item = "surnameMNU", .handler = "+surnameMNU_Click", .window = "Surname", .reportKind = "S",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    // The person list builds its list only when it loads, so the open one is
    // unloaded before the new kind is set.
    {.item = "alpha", .handler = "+alpha_Click", .window = "Numberl", .listKind = 1, .eventsBefore = true,
     .unloadList = true, .onError = E::Trap},
    {.item = "alphafirst", .handler = "+alphafirst_Click", .window = "Numberl", .listKind = 5,
     .eventsBefore = true, .unloadList = true, .onError = E::Skip},
    {.item = "number", .handler = "+number_Click", .window = "Numberl", .listKind = 2, .eventsBefore = true,
     .unloadList = true, .onError = E::Trap},
    {.item = "reforder", .handler = "+reforder_Click", .window = "Numberl", .listKind = 3, .eventsBefore = true,
     .unloadList = true, .onError = E::Trap},
    {.item = "secondarymnu", .handler = "+secondarymnu_Click", .window = "Numberl", .reportKind = "secondary",
     .listKind = 6, .eventsBefore = true, .unloadList = true, .onError = E::Skip},
    {.item = "Location", .handler = "+Location_Click", .window = "LocationForm", .pointer = P::Unchanged,
     .eventsAfter = false, .onError = E::Trap},
    {.item = "locevents", .handler = "+locevents_Click", .window = "PlacEven", .reportKind = "P",
     .programLocation0 = true, .eventsBefore = true, .onError = E::Trap},
    {.item = "sources", .handler = "+sources_Click", .window = "SourcePrint", .pointer = P::Unchanged,
     .eventsAfter = false},
    // Other menu
    {.item = "Group", .handler = "+Group_Click", .window = "GrpForm", .reportKind = "G", .programLocation0 = true,
     .onError = E::Trap},
    {.item = "IndividualMNU", .handler = "+IndividualMNU_Click", .window = "GrpForm", .reportKind = "single",
     .programLocation0 = true},
    {.item = "computeMNU", .handler = "+computeMNU_Click", .window = "RELATEW", .reportKind = "X",
     .programLocation0 = true, .relateUnload0 = true, .signalCode = 0, .onError = E::Skip},
    {.item = "reasonablemnu", .handler = "+reasonablemnu_Click", .window = "ReasonFRM", .reportKind = "3",
     .programLocation0 = true, .onError = E::Skip},
    {.item = "graphMNU", .handler = "+graphMNU_Click", .window = "GraphFRM", .reportKind = "g",
     .programLocation0 = true, .pointer = P::Unchanged, .eventsAfter = false},
    {.item = "PictureSum", .handler = "+PictureSum_Click", .window = "PicPrnt", .pointer = P::MainWindow},
    {.item = "AllRelativesMNU", .handler = "+AllRelativesMNU_Click", .window = "AllRelate",
     .reportKind = "allrelate", .programLocation0 = true},
};

} // namespace

std::span<const WindowCommand> ReportCommands()
{
    return {std::begin(Rows), std::end(Rows)};
}

} // namespace kw
