#include "support/program_state.h"

#include "app/command_line.h"
#include "app/frame_window.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "common/ctrl_keys.h"
#include "common/custom_wording.h"
#include "common/dates.h"
#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/report_fonts.h"
#include "common/report_params.h"
#include "common/shutdown_state.h"
#include "common/sort_workfile.h"
#include "dialogs/error_report_form.h"
#include "dialogs/message_box_form.h"
#include "record/name_forms.h"
#include "domain/name_split.h"
#include "domain/sort_jobs.h"
#include "domain/report_fields.h"
#include "domain/witness_links.h"
#include "gedcom/gedcom_dates.h"
#include "gedcom/gedcom_family.h"
#include "gedcom/gedcom_import_charset.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_import_tags.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_passed_over.h"
#include "gedcom/note_select_gedcom_form.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/citations_sources.h"
#include "record/database_creation.h"
#include "record/event_readers.h"
#include "record/person_age.h"
#include "record/locations.h"
#include "record/marriage_records.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/open_close.h"
#include "record/other_records.h"
#include "record/parent_relations.h"
#include "record/person_records.h"
#include "record/recovery_file.h"
#include "select/select_form.h"
#include "tools/attachment_paths.h"

namespace kw::test {

ProgramStateGuard::ProgramStateGuard()
{
    keepCommon();
    keepRecordLayer();
    keepDomain();
    keepGedcom();
    keepWindows();
}

void ProgramStateGuard::restore() const
{
    for (const auto& restorer : restorers_)
        restorer();
}

void ProgramStateGuard::keepCommon()
{
    keep(Program);
    keep(Options);
    keep(DateServices);
    keep(MessageTexts);
    keep(EventNameTables);
    keep(LanguageWords);
    keep(ReportFontChoice);
    keep(TraceStack);
    keep(ProgramLocation);
    keep(FileBeingOpened);
    keep(CreatedFileName);
    keep(ReportParams);
    keep(RelativesSettings);
    keep(DropDownLimited);
    keep(WordingChoice1);
    keep(WordingChoice2);
    keep(WordingChoice3);
    keep(WordingText);
    keep(XSorting);
    keep(TotalLines);
    keep(SortWindowOpener);
    keep(SortJobResult);
    keep(BackupAnswer);
    keep(FamilyPerson);
    keep(LanguageOffered);
    keep(MacroKeyCode);
    keep(OptionsFileDeclined);
}

void ProgramStateGuard::keepRecordLayer()
{
    keep(MainSet);
    keep(SecondSet);
    keep(RecordCalls);
    keep(NextNumbers);
    keep(Opening);
    keep(RecoveryFileStatus);
    keep(CreatingDatabase);
    keep(BtrProblemShown);
    keep(PersonNumber);
    keep(NewShortNameKey);
    keep(NewLongNameKey);
    keep(EventReaders);
    keep(OtherLists);
    keep(SpareOtherRec);
    keep(CitationListInputs);
    keep(CitationListOutputs);
    keep(RelationTests);
    keep(NoteWork);
    keep(MarriageLists);
    keep(VitalPlaceNames);
    keep(PersonAge);
}

void ProgramStateGuard::keepDomain()
{
    keep(NameIn);
    keep(NameOut);
    keep(NameWidth);
    keep(NameShort);
    keep(NameParts);
    keep(SoundexOut);
    keep(SoundexSurname);
    keep(ReportPerson);
    keep(WitnessLinkGauge);
}

void ProgramStateGuard::keepGedcom()
{
    keep(GedcomRunInputs);
    keep(GaugeScaled);
    keep(GedcomInOpen);
    keep(GedFlagNames);
    keep(MissingSourceQuiet);
    keep(GedEventTag);
    keep(GedNameTag);
    keep(RangeDate1);
    keep(RangeDate2);
    keep(DateRangeKind);
    keep(QualifierFound);
    keep(ChildLimitFamily);
    keep(ChildLimitNoteShown);
    keep(SpouseLimitShown);
    keep(GedcomTagSeen);
    keep(FatherRelation);
    keep(MotherRelation);
    keep(RelationChild);
    keep(RelationFamilyText);
    keep(PreviousLine);
    keep(Utf8WarnShown);
    keep(NoteWhereChosen);
}

void ProgramStateGuard::keepWindows()
{
    keep(CommandLine);
    keep(InstanceLockFile);
    keep(ShowLanguageForm);
    keep(RelateClosePermit);
    keep(ShowBackupQuestion);
    keep(ShowBackupWindow);
    keep(ReportOpen);
    keep(InputPrompt);
    keep(DialogLeft);
    keep(SelectActivationMark);
    keep(AbortFlag);
    keep(WorkTexts);
}

} // namespace kw::test
