/*
 * Lists, for each section of a language file, the key names its window reads. One table, built on
 * first use, holds every section in order. sections() gives its section names, and keys() looks a
 * section up without regard to letter case. CaptionTexts::load reads exactly the keys listed here,
 * and CaptionTexts::text asserts that any key asked for is among them. So a key a window uses but
 * this table lacks reads as empty and trips the assertion in debug builds.
 */
#include "LanguageKeys.h"

#include "MessageTexts.h"

using namespace Qt::StringLiterals;

namespace {

// One section's entry: the section name as written in the language file, and its keys as the table
// spells them. Callers lower-case these keys or compare them without regard to case.
struct SectionKeys
{
    // Matched by keys() without regard to case.
    QString section;
    // The order matters only to the order in which CaptionTexts::load reads the keys.
    QStringList keys;
};

// A function-local static, built once on the first call from any of the lookups and kept to the
// end of the program. C++ makes that first construction happen once even when threads race to it.
const QList<SectionKeys> &table()
{
    // Each brace pair is one SectionKeys: the section name, then its key list. Sections are
    // independent, so a key name such as vCloseBtn or vCancelCaptionBtn appears in several of them
    // without clash. The messages section is not spelled out: its name comes from
    // MessageTexts::Section, converted from UTF-16, and its keys from MessageTexts::keys().
    static const QList<SectionKeys> all = {
        {u"FStart"_s,
         {u"vOne"_s, u"vTwo"_s, u"vThree"_s, u"vFour"_s, u"vFive"_s, u"vSix"_s,
          u"vSeven"_s, u"vEight"_s, u"vNine"_s, u"vTen"_s, u"vEleven"_s, u"vTwelve"_s,
          u"vSelectAllBtn"_s, u"vInverseSelBtn"_s, u"vExpertBtn"_s, u"vStartWorkBtn"_s,
          u"vPrintCalcBtn"_s, u"vQuitBtn"_s, u"vComment"_s, u"vCaptionGroupBox"_s,
          u"vMenuFilesCaption"_s, u"vMenuQuitCaption"_s, u"vMenuLangCaption"_s,
          u"vMenuAboutCaption"_s, u"vMenuAboutIndexcaption"_s, u"vMenuAbout1Caption"_s,
          u"vMenuProgressCaption"_s, u"vMenuFullScreenCaption"_s, u"vTodayBtn"_s,
          u"vMenuOverviewCaption"_s, u"vMenuPupilsCaption"_s, u"vPupilLbl"_s, u"vSwitchPupilBtn"_s}},
        {u"FCalculator"_s,
         {u"vCaptionBtn1"_s, u"vCaptionBtn6"_s, u"vCaptionBtn8"_s, u"vCaptionBtn10"_s,
          u"vCaptionBtn9"_s, u"vCaptionBtn2"_s, u"vLastCalcLbl"_s, u"vResultWaitLbl"_s,
          u"vResultRightLbl"_s, u"vResultWrongLbl"_s, u"vResultLateLbl"_s,
          u"vResultRightLateLbl"_s, u"vResultWrongLateLbl"_s, u"vModeWrittenStateLbl"_s,
          u"vModeMentalStateLbl"_s, u"vModeWaitingStateLbl"_s, u"vModeClickEnterStateLbl"_s,
          u"vModeTimerStateLbl"_s, u"vCounterLbl"_s, u"vOperationLbl"_s, u"vErrorsLbl"_s,
          u"vAverageLbl"_s, u"vAverageCalc"_s, u"vResetBtn"_s, u"vTimerGoBtn"_s,
          u"vTimerStopBtn"_s, u"vThinkTimeCaption"_s, u"vGaugeCaption"_s,
          u"vGaugeVisibleItem"_s, u"vGaugeHiddenItem"_s, u"vModeCaption"_s,
          u"vModeWrittenItem"_s, u"vModeMentalItem"_s, u"vDispAnswerCaption"_s,
          u"vHideTextLbl"_s, u"vViewInfoLbl"_s, u"vRightInfoText1Lbl"_s,
          u"vRightInfoText2Lbl"_s, u"vRightInfoText3Lbl"_s, u"vLeftInfoTextTopLbl"_s,
          u"vLeftInfoTextBotLbl"_s, u"vHelpTopInfoLbl"_s, u"vHelpCloseBtn"_s,
          u"vAnswerHint"_s, u"vClearHint"_s, u"vRecordHint"_s, u"vAnswerHelpHint"_s, u"vRecordListHint"_s, u"vTimerSwitchHint"_s, u"vVerdictRightImg"_s, u"vVerdictWrongImg"_s,
          u"vCommentStoppedLbl"_s, u"vCommentWrittenLbl"_s, u"vCommentMentalLbl"_s, u"vRecCaptionLbl"_s,
          u"vPlayingCaptionLbl"_s, u"vQuietStopMsg"_s,
          u"vSayTimes"_s, u"vSayDividedBy"_s, u"vSayIs"_s, u"vSayYouWrote"_s, u"vSecondsLbl"_s, u"vTodayStripHint"_s, u"vTodayStepLbl"_s}},
        {u"FSwap"_s,
         {u"vFSWapCaption"_s, u"vCrossMultiplicatorsLbl"_s, u"vCrossYesRadioBtnCaption"_s,
          u"vCrossNoRadioBtnCaption"_s, u"vSmallestMultiplicatorLbl"_s, u"vSeeHelpFileLbl"_s,
          u"vUpHint"_s, u"vDownHint"_s, u"vPracticeLengthLbl"_s}},
        {u"FSound"_s,
         {u"vFSoundCaption"_s, u"vGroupBoxCaption"_s, u"vListenCaptionBtn"_s,
          u"vEditCaptionBtn"_s, u"vNoSoundCaptionLbl"_s,
          u"vCheckProgressHint"_s, u"vTestingLbl"_s, u"vPlayingLbl"_s}},
        {u"FAudio"_s,
         {u"vFAudioCaption"_s, u"vSeqTitleLbl"_s, u"vMaxCharLbl"_s, u"vRadioGroupCaption"_s,
          u"vAssocLbl"_s, u"vAssocOtherBtn"_s, u"vSoundFilesLbl"_s, u"vAssociateCaptionBtn"_s,
          u"vCancelCaptionBtn"_s, u"vChangedMessageDlg"_s, u"vCustomizeCaption"_s,
          u"vEventsForCaption"_s,
          u"vPlayHint"_s, u"vStopHint"_s, u"vFoldersHint"_s}},
        {u"AfterRecordDlg"_s,
         {u"vAfterRecordDlgCaption"_s, u"vWhatToDoLbl"_s, u"vOKCaptionBtn"_s,
          u"vCancelCaptionBtn"_s, u"vEraseOperationsMsg"_s}},
        {u"RecordDlg"_s,
         {u"vRecordDlgCaption"_s, u"vNextOpRBCaption"_s, u"vNextErrRBCaption"_s,
          u"vNoRecRBCaption"_s, u"vRecNextLbl"_s, u"vCountLimitsLbl"_s, u"vInfoLbl"_s, u"vUpHint"_s,
          u"vDownHint"_s}},
        {u"PrintDlg"_s,
         {u"vPrintDlgCaption"_s, u"vRandomRBCaption"_s, u"vNoAnswerRBCaption"_s,
          u"vWithAnswerRBCaption"_s, u"vGridRBCaption"_s, u"vRadioGroup1Caption"_s,
          u"vRG1Item0Lbl"_s, u"vRG1Item1Lbl"_s, u"vPrintBtnCaption"_s, u"vCancelBtnCaption"_s,
          u"vQRRandSheetTitle"_s, u"vQRRandSheetComment"_s, u"vQROptions"_s,
          u"vQRRandSheetCrossed"_s, u"vQRRandSheetNotCrossed"_s, u"vQRRandSheetMult"_s,
          u"vQROtherSheetTitle"_s, u"vQROtherSheetComment"_s, u"vQRDateString"_s,
          u"vQRPrintGridCaption"_s, u"vNoPrinterMsg"_s, u"vPrintFailedMsg"_s, u"vSavePdfBtn"_s, u"vPdfSavedMsg"_s,
          u"vZoomOutBtn"_s, u"vZoomInBtn"_s, u"vWholePageBtn"_s, u"vPageWidthBtn"_s,
          u"vQRWeakSheetTitle"_s, u"vQRWeakSheetComment"_s, u"vQRWeakFallback"_s,
          u"vBlankGridRBCaption"_s, u"vCopiesLbl"_s, u"vSeedLbl"_s, u"vAnswersCBCaption"_s,
          u"vNameLineCBCaption"_s, u"vBadCodeMsg"_s, u"vQRSheetOf"_s, u"vQRSheetNumber"_s, u"vQRSheetCode"_s,
          u"vQRAnswerKey"_s, u"vQRNameLbl"_s, u"vQRPupilDateLbl"_s, u"vQRTodaySheetTitle"_s,
          u"vQRTodaySheetComment"_s}},
        {u"FTodaySummary"_s,
         {u"vTodaySummaryCaption"_s, u"vTodayDoneLbl"_s, u"vTodayRightsLbl"_s, u"vTodayKnownLbl"_s,
          u"vTodayMasteredLbl"_s, u"vTodayNoRiseLbl"_s, u"vTodayStarsHint"_s, u"vTodayReviewsLbl"_s,
          u"vTodayOneReviewLbl"_s, u"vTodayNoReviewLbl"_s, u"vTodayTableLbl"_s, u"vCertificateBtn"_s,
          u"vCloseBtn"_s, u"vCertificateTitle"_s, u"vCertificateAwardedLbl"_s, u"vCertificateTableLbl"_s,
          u"vCertificateFactsLbl"_s}},
        {u"FColor"_s,
         {u"vFcolorCaption"_s, u"vSolidColBtn"_s, u"vFactoryBtn"_s, u"vCancelCaptionBtn"_s, u"vFlipHint"_s,
          u"vTurnHint"_s, u"vGaugeColorHint"_s, u"vKeypadColorHint"_s, u"vAquaBtn"_s, u"vOceanBtn"_s,
          u"vNatureBtn"_s, u"vLilaBtn"_s, u"vHoneyBtn"_s, u"vMagmaBtn"_s, u"vPastelBtn"_s}},
        {u"MakeBackGround"_s,
         {u"vMakeBackGroundCaption"_s, u"vTopColBtn"_s, u"vMidColBtn"_s, u"vEndColBtn"_s}},
        {u"FProgress"_s,
         {u"vFProgressCaption"_s, u"vMultiplyGridLbl"_s, u"vDivideGridLbl"_s, u"vAxesLbl"_s,
          u"vNotSeenLbl"_s, u"vLearningLbl"_s, u"vShakyLbl"_s, u"vKnownLbl"_s, u"vMasteredLbl"_s,
          u"vCellTip"_s, u"vCellNotSeenTip"_s, u"vTotalsLbl"_s, u"vChartLbl"_s, u"vDayTip"_s,
          u"vDrillWeakBtn"_s, u"vWeakSheetBtn"_s, u"vCloseBtn"_s, u"vCalendarLbl"_s}},
        {u"FAbout"_s,
         {u"vFAboutCaption"_s, u"vPurposeLbl"_s, u"vVersionLbl"_s, u"vBuildLbl"_s, u"vNoticeLbl"_s, u"vCloseBtn"_s,
          u"vHoldsTablesLbl"_s, u"vHoldsOperationsLbl"_s, u"vHoldsDrillLbl"_s, u"vHoldsSheetsLbl"_s}},
        {QString::fromUtf16(MessageTexts::Section), MessageTexts::keys()},
        {u"FOverview"_s,
         {u"vFOverviewCaption"_s, u"vPupilCol"_s, u"vWeekCol"_s, u"vAccuracyCol"_s, u"vMultiplyCol"_s,
          u"vDivideCol"_s, u"vLastDayCol"_s, u"vPercent"_s, u"vOfFacts"_s, u"vNeverLbl"_s, u"vOpenBtn"_s,
          u"vExportBtn"_s, u"vCloseBtn"_s, u"vExportTitle"_s, u"vCsvFilter"_s, u"vExportedMsg"_s}},
        {u"FPupilChoice"_s, {u"vFPupilChoiceCaption"_s, u"vQuitBtn"_s, u"vCancelBtn"_s}},
        {u"FPupils"_s,
         {u"vFirstPupilName"_s, u"vDataMovedMsg"_s, u"vFPupilsCaption"_s, u"vListLbl"_s, u"vNameLbl"_s,
          u"vAddBtn"_s, u"vRenameBtn"_s, u"vRemoveBtn"_s, u"vCloseBtn"_s, u"vEmptyNameMsg"_s, u"vTooLongMsg"_s,
          u"vInvisibleMsg"_s, u"vTakenMsg"_s, u"vRemoveQuestion"_s, u"vNoFoldersMsg"_s}},
    };
    // Returned by reference, so every caller shares the one list, which is never changed after
    // construction.
    return all;
}

} // namespace

namespace LanguageKeys {

// Built from table() on the first call, in table order, and then returned unchanged; each caller
// gets a reference to the same list.
const QStringList &sections()
{
    // An immediately invoked lambda fills the static once.
    static const QStringList names = [] {
        QStringList list;
        for (const auto &entry : table())
            list << entry.section;
        return list;
    }();
    return names;
}

// A linear search over the table; the first section whose name matches in any letter case wins, so
// "fstart" finds FStart.
const QStringList &keys(const QString &section)
{
    // An unknown section gets this shared empty list rather than an error. CaptionTexts::load then
    // reads nothing, and any text() asked of that section asserts.
    static const QStringList none;
    for (const auto &entry : table()) {
        // compare() with Qt::CaseInsensitive returns 0 for names that differ only in letter case.
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0)
            return entry.keys;
    }
    // The reference stays valid for the whole run, as both lists are statics.
    return none;
}

} // namespace LanguageKeys
