#include "TFStart.h"

#include "StartupTrigger.h"

#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/Random.h"
#include "components/Artwork.h"
#include "components/FullScreen.h"
#include "components/NamedChild.h"
#include "components/ScreenCentre.h"
#include "drill/TFCalculator.h"
#include "facts/MultiplicatorRange.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "files/TextExcerpt.h"
#include "help/HelpPanel.h"
#include "help/TFAbout.h"
#include "history/HistoryLine.h"
#include "lang/CaptionTexts.h"
#include "lang/LanguageCode.h"
#include "lang/OperatorList.h"
#include "options/TFSwap.h"
#include "options/TGradient.h"
#include "settings/ChoiceFile.h"
#include "settings/SettingsFile.h"
#include "settings/WrittenFiles.h"
#include "sound/EventSounds.h"
#include "worksheets/TPrintDlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString Section = u"FStart"_s;

// A history to choose today's practice from, told without reading the file:
// answers not saved yet, or a file longer than its header line.
bool hasHistory(const History &history)
{
    return history.hasUnsaved() || QFileInfo(history.file()).size() > HistoryLine::header().size() + 2;
}

// Opens a dialog of the start window; one not made stays shut.
void openDialog(QDialog *dialog)
{
    if (dialog)
        dialog->exec();
}

} // namespace

TFStart::TFStart(AppContext &context, EventSounds &sounds, PupilList &pupils)
    : m_context(context)
    , m_sounds(sounds)
    , m_pupilSteps(ui, context, pupils, this)
{
    ui.setupUi(this);
    connectControls();
    m_pupilSteps.setOperationToKeep([this] { return operationToKeep(); });
    connect(&m_pupilSteps, &StartPupils::taken, this, &TFStart::showPupil);
    connect(&m_pupilSteps, &StartPupils::done, this, &TFStart::FormActivate);
}

void TFStart::connectControls()
{
    connect(ui.Progress1, &QAction::triggered, this, &TFStart::progressRequested);
    connect(ui.FullScreen1, &QAction::triggered, this, [this] { FullScreen::toggle(this); });
    connect(ui.Overview1, &QAction::triggered, this, &TFStart::overviewRequested);
    m_pupilSteps.connectControls();
    connect(ui.Quit, &QAction::triggered, this, &TFStart::BitBtn1Click);
    for (QAction *language : ui.Languages)
        connect(language, &QAction::triggered, this,
                [this, code = language->data().toString()] { selectLanguage(code); });
    connect(ui.Help1, &QAction::triggered, this, &TFStart::Help1Click);
    connect(ui.About1, &QAction::triggered, this, &TFStart::About1Click);
    for (QCheckBox *box : ui.CheckBoxes)
        connect(box, &QCheckBox::toggled, this, &TFStart::CanGo);
    connect(ui.BitBtn3, &QPushButton::clicked, this, &TFStart::BitBtn3Click);
    connect(ui.BitBtn4, &QPushButton::clicked, this, &TFStart::BitBtn4Click);
    connect(ui.BitBtn9, &QPushButton::clicked, this, &TFStart::BitBtn9Click);
    connect(ui.BitBtn2, &QPushButton::clicked, this, &TFStart::BitBtn2Click);
    connect(ui.TodayBtn, &QPushButton::clicked, this, &TFStart::TodayBtnClick);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &TFStart::BitBtn1Click);
    connect(ui.BitBtn5, &QPushButton::clicked, this, &TFStart::BitBtn5Click);
    connect(ui.Panel4, &HelpPanel::closeClicked, this, &TFStart::BitBtn6Click);
}

bool TFStart::FormCreate()
{
    AppContext &ctx = context();
    ctx.StartupSoundPending = true;
    const bool answersCopied = m_pupilSteps.prepareKeptFolder();
    WrittenFiles::removeInterruptedSaves({ctx.place.writable(DataFiles::settings())});
    const ProfileFile settings(ctx.place.readable(DataFiles::settings()));
    if (!settings.exists()) {
        // No settings, no language: the system's tells the message's.
        const QString language = LanguageCode::atStartup(QString(), QLocale::system().language());
        Messages::useLanguageFile(LanguageCode::languageFilePath(ctx.place, language));
        Messages::show(Messages::text(u"vSettingsMissingMsg"_s) + u'\n' + Messages::text(u"vReinstallMsg"_s));
        return false;
    }
    for (const auto &[path, result] : OperatorList::createDefaultsIfMissing(ctx.place))
        Messages::showFailure(result, path);

    const QString storedLanguage = SettingsFile::storedLanguage(settings);
    ctx.LanguageCode = ctx.requestedLanguage.isEmpty()
                           ? LanguageCode::atStartup(storedLanguage, QLocale::system().language())
                           : ctx.requestedLanguage;
    // A stored text that is no code goes back as it was, and so does the
    // stored language when the command line chose one, unless the pupil
    // chooses a language.
    m_keepStoredLanguage = !ctx.requestedLanguage.isEmpty()
                           || (!storedLanguage.isEmpty() && !LanguageCode::isValid(storedLanguage));
    for (QAction *language : ui.Languages)
        language->setEnabled(
            QFileInfo(LanguageCode::languageFilePath(ctx.place, language->data().toString())).isFile());
    LoadCaptions();
    // The menu bar's height is known once its menus have their titles.
    fitToScreen();
    checkLanguage(ctx.LanguageCode);
    setWindowTitle(AppContext::programTitle());

    SetConfig(settings);
    if (answersCopied) {
        const CaptionTexts texts = CaptionTexts::load(ctx.languageFile(), u"FPupils"_s);
        Messages::show(texts.text(u"vDataMovedMsg"_s).arg(QDir::toNativeSeparators(ctx.place.kept())));
    }
    if (!m_pupilSteps.chooseAtStart())
        return false;
    Random::seedFromClock();
    ui.showLogo();
    return true;
}

// The computer's settings; the pupil's come with the pupil.
void TFStart::SetConfig(const ProfileFile &settings)
{
    GradientSpec background;
    SettingsFile::read(settings, context().settings, background, SettingsFile::Keys::Computer);
    ui.Gradient1->setSpec(background);
}

void TFStart::showPupil(const QStringList &choiceLines)
{
    LBTmp = choiceLines;
    setSmallestMultiplicator(context().settings.smallestMultiplicator);
    tickChosenTables();
    emit pupilTaken();
}

// Before the drill window is made, the stored operator stays.
int TFStart::operationToKeep() const
{
    return m_dialogs.drill ? m_dialogs.drill->operatorIndex()
                           : SettingsFile::storedOperation(ProfileFile(context().pupilSettingsFile()));
}

void TFStart::tickChosenTables()
{
    for (QCheckBox *box : ui.CheckBoxes)
        box->setChecked(false);
    const ChoiceFile::Choice choice = ChoiceFile::parse(LBTmp);
    for (int table : choice.tables)
        ui.CheckBoxes[table - 1]->setChecked(true);
    if (choice.badLine)
        Messages::show(Messages::text(u"vNotAnIntegerMsg"_s, TextExcerpt::shortened(*choice.badLine)));
}

// The program's messages change language with the start window.
void TFStart::LoadCaptions()
{
    Messages::useLanguageFile(context().languageFile());
    const CaptionTexts texts = CaptionTexts::load(context().languageFile(), Section);
    // The help panel shares its texts with the drill window's.
    ui.setTexts(texts, CaptionTexts::load(context().languageFile(), u"FCalculator"_s));
    m_pupilSteps.setNameText(texts.text(u"vPupilLbl"_s));
}

void TFStart::checkLanguage(const QString &code)
{
    for (QAction *language : ui.Languages)
        language->setChecked(language->data().toString() == code);
}

void TFStart::selectLanguage(const QString &code)
{
    context().LanguageCode = code;
    m_keepStoredLanguage = false;
    checkLanguage(code);
    emit languageSwitched();
}

// The window is on screen before its show steps run, so that the pupil sees
// it while the entering sound plays or a message about the sound appears.
void TFStart::showAndActivate()
{
    show();
    FormShow();
    FormActivate();
}

void TFStart::showAtStartup(std::function<void()> prepare)
{
    m_prepareShowSteps = std::move(prepare);
    m_startup = new StartupTrigger(ui.Gradient1, [this] { return finishStartup(); }, this);
    ui.BitBtn1->setFocus();
    show();
}

bool TFStart::finishStartup()
{
    if (!m_prepareShowSteps)
        return false;
    if (m_startup)
        m_startup->disarm();
    // The window's frame is known now.
    fitToScreen();
    std::exchange(m_prepareShowSteps, {})();
    placePanels();
    // The answer to the question is all the pupil's first key or click was for.
    const bool asked = context().pupil.folder.isEmpty();
    if (!m_pupilSteps.askWhoPractises()) {
        BitBtn1Click();
        return asked;
    }
    FormShow();
    FormActivate();
    return asked;
}

void TFStart::FormShow()
{
    if (m_dialogs.drill)
        m_dialogs.drill->takeBackground(ui.Gradient1->spec());
    const bool practised = hasHistory(context().history);
    ui.placeTodayButton(practised);
    (practised && ui.TodayBtn->isEnabled() ? ui.TodayBtn : ui.BitBtn1)->setFocus();
    emit shown();
}

void TFStart::FormActivate()
{
    emit activated();
    if (m_dialogs.expert)
        m_dialogs.expert->applySmallestMultiplicator(context().settings.smallestMultiplicator);
    CanGo();
}

void TFStart::CanGo()
{
    QList<int> &chosen = context().chosenTables;
    chosen.clear();
    for (QCheckBox *box : ui.CheckBoxes) {
        if (box->isChecked())
            chosen << box->property("tag").toInt();
    }
    ui.BitBtn2->setEnabled(!chosen.isEmpty());
    ui.TodayBtn->setEnabled(!chosen.isEmpty());
    ui.BitBtn5->setEnabled(!chosen.isEmpty());
}

void TFStart::setBackground(const GradientSpec &background)
{
    ui.Gradient1->setSpec(background);
}

void TFStart::setSmallestMultiplicator(int smallest)
{
    context().multiplicators = MultiplicatorRange::from(smallest);
}

void TFStart::GlobalCheck(bool checked)
{
    for (QCheckBox *box : ui.CheckBoxes)
        box->setChecked(checked);
    CanGo();
}

void TFStart::BitBtn3Click()
{
    GlobalCheck(true);
}

void TFStart::BitBtn4Click()
{
    for (QCheckBox *box : ui.CheckBoxes)
        box->setChecked(!box->isChecked());
    CanGo();
}

void TFStart::BitBtn2Click()
{
    openDrill();
}

void TFStart::TodayBtnClick()
{
    if (!m_dialogs.drill)
        return;
    m_dialogs.drill->beginTodaysPractice();
    openDrill();
}

void TFStart::openDrill()
{
    TFCalculator *drill = m_dialogs.drill;
    if (!drill)
        return;
    if (context().settings.soundSet != 0 && !m_sounds.playToEnd(SoundEvent::StartDrill))
        Messages::show(Messages::text(u"vSoundProblemMsg"_s));
    drill->setWindowState(windowState());
    hide();
    drill->exec();
    setWindowState(drill->windowState());
    showAndActivate();
}

void TFStart::BitBtn5Click()
{
    openDialog(m_dialogs.print);
    FormActivate();
}

void TFStart::BitBtn9Click()
{
    openDialog(m_dialogs.expert);
    FormActivate();
}

void TFStart::About1Click()
{
    openDialog(m_dialogs.about);
    FormActivate();
}

void TFStart::Help1Click()
{
    if (!ui.Panel4->load(LanguageCode::helpPagePath(context().place, context().LanguageCode)))
        return;
    placePanels();
    ui.Panel4->show();
    ui.Panel4->raise();
    ui.Panel4->focusPage();
}

void TFStart::BitBtn6Click()
{
    ui.Panel4->hide();
}

// The window opens at the size its tables are laid out for, or smaller, with
// the tables scaled down, where the screen's free area is smaller, so that
// every control stays on the screen.
void TFStart::fitToScreen()
{
    const QSize room = ScreenCentre::room(this);
    const QSize bar(0, menuBar()->sizeHint().height());
    ui.Gradient1->setMinimumSize(TFStartUi::smallestBackground(room - bar));
    // The window's own smallest size follows its layout at once.
    layout()->activate();
    if (!m_fitted || ScreenCentre::tooLarge(this))
        resize(minimumSizeHint());
    m_fitted = true;
    ScreenCentre::keepOnScreen(this);
}

void TFStart::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        fitToScreen();
}

void TFStart::placePanels()
{
    ui.centrePanel();
    // The hidden help panel waits until the pupil sees the window: laying
    // out its bar would cost the first drawing a millisecond.
    if (!m_prepareShowSteps)
        ui.placeHelpPanel();
}

void TFStart::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placePanels();
}

void TFStart::BitBtn1Click()
{
    if (m_quit)
        return;
    const bool sound = context().settings.soundSet > 0;
    ui.Image1->setVisible(sound);
    QCoreApplication::processEvents();
    for (const QString &failure : saveEverything())
        Messages::show(failure);
    if (sound)
        m_sounds.playToEnd(SoundEvent::QuitProgram);
    m_quit = true;
    close();
    QCoreApplication::quit();
}

// No message box: nobody may be there to answer it. The error output is
// what the desktop keeps of a session.
void TFStart::saveForSessionEnd()
{
    if (m_quit)
        return;
    for (const QString &failure : saveEverything())
        qWarning().noquote() << failure;
}

void TFStart::endSession()
{
    saveForSessionEnd();
    m_quit = true;
    // Every window's loop ends with the program's, a modal drill's too.
    QCoreApplication::exit(0);
}

// Enter starts the drill whenever it can, wherever the focus stands: the
// buttons of a main window leave the key to it. While help is open, Enter
// closes it, as in the drill window. Escape leaves full screen.
void TFStart::keyPressEvent(QKeyEvent *event)
{
    if (FullScreen::takeKey(this, event))
        return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !ui.Panel4->isHidden()) {
        BitBtn6Click();
        return;
    }
    if (enter && ui.BitBtn2->isEnabled()) {
        ui.BitBtn2->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFStart::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        ui.FullScreen1->setChecked(FullScreen::isOn(this));
}

void TFStart::closeEvent(QCloseEvent *event)
{
    if (m_quit) {
        event->accept();
        return;
    }
    event->ignore();
    BitBtn1Click();
}

QStringList TFStart::saveEverything()
{
    QStringList failures = m_pupilSteps.saveFiles();
    const AppContext &ctx = context();
    ProfileFile settings(ctx.settingsFile());
    SettingsFile::QuitValues values;
    if (!m_keepStoredLanguage)
        values.language = ctx.LanguageCode;
    values.settings = ctx.settings;
    values.background = ui.Gradient1->spec();
    SettingsFile::write(settings, values, SettingsFile::Keys::Computer);
    if (const SafeFile::Result written = settings.save(); written != SafeFile::Result::Written)
        failures << Messages::failureText(written, settings.path());
    return failures;
}
