/*
 * Sound set editor: a title field, one radio button per event, a player for the checked event's
 * file, and a file browser panel that widens the window when it opens. showSoundSet supplies the
 * set number and the list of titles that setTitle and Edit1Exit use. On each showing, FormShow
 * loads the captions and event titles, then FormActivate reloads the set's sequence and selects
 * the first event. A file chosen in the browser is stored in m_sounds.sequence for the checked
 * event and sets Changed. OK, Escape and the close box all end in BitBtn2Click, which saves the
 * sequence when asked and always writes the titles file.
 */
#include "TFAudio.h"

#include "EventSounds.h"
#include "SoundEntry.h"
#include "SoundFileBrowser.h"
#include "SoundTitles.h"
#include "TMediaPlayer.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "components/ScreenCentre.h"
#include "facts/Limits.h"
#include "files/TextExcerpt.h"
#include "files/TextLines.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The narrow width holds only the editor; the wide one adds the browser, 634 - 427 = 207 wide,
// placed at x = NarrowWidth.
constexpr int NarrowWidth = 427;
constexpr int WideWidth = 634;
constexpr int ClientHeight = 368;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The editor's own French text stands in for a caption the language file lacks.
QString orFrench(const QString &text, const QString &french)
{
    return text.isEmpty() ? french : text;
}

} // namespace

TFAudio::TFAudio(AppContext &context, EventSounds &sounds)
    : CaptionedDialog(context, u"FAudio"_s, u"vFAudioCaption"_s)
    , Label8(makeNamed<QLabel>(this, u"Label8"_s))
    , Edit1(makeNamed<QLineEdit>(this, u"Edit1"_s))
    , Label9(makeNamed<QLabel>(this, u"Label9"_s))
    , RadioGroup1(makeNamed<QGroupBox>(this, u"RadioGroup1"_s))
    , Label2(makeNamed<QLabel>(this, u"Label2"_s))
    , Label3(makeNamed<QLabel>(this, u"Label3"_s))
    , MP3(makeNamed<TMediaPlayer>(this, u"MP3"_s))
    , BitBtn1(makeNamed<QPushButton>(this, u"BitBtn1"_s))
    , BitBtn2(makeNamed<QPushButton>(this, u"BitBtn2"_s))
    , Panel1(new SoundFileBrowser(sounds.player, QSize(WideWidth - NarrowWidth, ClientHeight), this))
    , m_sounds(sounds)
    , m_events(new QButtonGroup(this))
    , m_eventTitles(SoundTitles::initialEventTitles())
    , m_setTitles(SoundTitles::initialChoices())
{
    makeFixedDialog();
    buildEditor();
    Panel1->move(NarrowWidth, 0);
    Panel1->hide();
    connect(Panel1, &SoundFileBrowser::fileChosen, this, &TFAudio::useFile);
    connect(Panel1, &SoundFileBrowser::cancelled, this, &TFAudio::closeBrowser);
    setFixedSize(NarrowWidth, ClientHeight);

    LoadCaptions();
    // Nothing is reported while the program starts: a missing list shows its
    // error as soon as the window or the set is used.
    loadEventTitles(false);
    // A saved set other than 0, which is Silence, has its sequence loaded now.
    if (const int number = context.settings.soundSet; number != 0)
        sounds.loadSequence(number);
}

void TFAudio::buildEditor()
{
    Label8->setGeometry(10, 12, 176, 20);
    Edit1->setGeometry(188, 10, 100, 24);
    Edit1->setMaxLength(Limits::MaxSoundSetTitle);
    Label9->setGeometry(292, 12, 130, 20);
    QFont small = Label9->font();
    // A 9-point font becomes 7.65 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Label9->setFont(small);

    RadioGroup1->setGeometry(10, 42, 407, 140);
    for (int i = 0; i < SoundSequence::EntryCount; ++i) {
        auto *event = makeNamed<QRadioButton>(RadioGroup1, u"Event%1"_s.arg(i + 1));
        // Two columns, filled column by column.
        event->setGeometry(10 + (i / 4) * 198, 22 + (i % 4) * 28, 194, 24);
        // The button id is the event index, which checkedId and idToggled hand on.
        m_events->addButton(event, i);
        Events[size_t(i)] = event;
    }
    // Checked before the idToggled connection below, so this first check does not run
    // RadioGroup1Click.
    Events[0]->setChecked(true);
    for (int i = 0; i < SoundSequence::EntryCount; ++i)
        Events[size_t(i)]->setText(m_eventTitles.value(i));

    Label2->setGeometry(10, 192, 407, 20);
    Label3->setGeometry(10, 214, 407, 40);
    Label3->setAutoFillBackground(true);
    Label3->setPalette(QPalette(Qt::black, Qt::white));
    Label3->setFrameShape(QFrame::Panel);
    Label3->setFrameShadow(QFrame::Sunken);
    Label3->setWordWrap(true);
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MP3->move(10, 262);
    BitBtn1->setGeometry(10, 300, 220, 30);
    BitBtn2->setGeometry(317, 326, 100, 30);
    BitBtn2->setText(u"OK"_s);
    BitBtn2->setDefault(true);

    // idToggled also fires for the button that loses its check; only the newly checked one is
    // acted on.
    connect(m_events, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RadioGroup1Click(id);
    });
    connect(Edit1, &QLineEdit::editingFinished, this, &TFAudio::Edit1Exit);
    connect(BitBtn1, &QPushButton::clicked, this, &TFAudio::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFAudio::BitBtn2Click);
    // Each player's buttons close the other player first.
    connect(Panel1, &SoundFileBrowser::previewPressed, this, [this] { MP3->player.close(); });
    connect(MP3, &TMediaPlayer::buttonPressed, Panel1, &SoundFileBrowser::stopPreview);
}

void TFAudio::showSoundSet(int number, const QStringList &titles)
{
    m_setNumber = number;
    m_setTitles = titles;
}

QString TFAudio::setTitle() const
{
    // value gives an empty string when m_setNumber is outside the list.
    return m_setTitles.value(m_setNumber);
}

void TFAudio::stopPlayers()
{
    Panel1->stopPreview();
    MP3->player.close();
}

int TFAudio::selectedEvent() const
{
    // checkedId is -1 when no button is checked; that case counts as the first event.
    return std::max(m_events->checkedId(), 0);
}

QString TFAudio::eventTitle(int index) const
{
    return m_eventTitles.value(index);
}

// On a failed read the previous titles stay, so the buttons still get texts.
void TFAudio::loadEventTitles(bool reportFailure)
{
    const QString path = SoundTitles::eventTitlesPath(context().place, context().LanguageCode);
    if (const auto titles = SoundTitles::loadEventTitles(path))
        m_eventTitles = *titles;
    else if (reportFailure)
        Messages::showCannotOpen(path);
    for (int i = 0; i < SoundSequence::EntryCount; ++i)
        Events[size_t(i)]->setText(QString(eventTitle(i)).replace(u'&', u"&&"_s));
}

void TFAudio::FormShow()
{
    CaptionedDialog::FormShow();
    // Reloaded on every showing, this time with errors reported, because the path depends on the
    // current language code.
    loadEventTitles(true);
    Label8->setText(text(u"vSeqTitleLbl"_s));
    ControlNames::name(Edit1, text(u"vSeqTitleLbl"_s));
    MP3->setButtonNames(text(u"vPlayHint"_s), text(u"vStopHint"_s));
    Label9->setText(text(u"vMaxCharLbl"_s));
    // FormActivate replaces this at once with a title that includes the set's name.
    RadioGroup1->setTitle(text(u"vRadioGroupCaption"_s));
    Label2->setText(text(u"vAssocLbl"_s));
    BitBtn1->setText(text(u"vAssocOtherBtn"_s));
    Panel1->setCaptions({text(u"vFoldersHint"_s), text(u"vSoundFilesLbl"_s), text(u"vAssociateCaptionBtn"_s),
                         text(u"vCancelCaptionBtn"_s), text(u"vPlayHint"_s), text(u"vStopHint"_s)});
    ScreenCentre::place(this);
    FormActivate();
}

void TFAudio::FormActivate()
{
    // Changed counts only from this activation on, so edits from an earlier showing do not prompt
    // again.
    Changed = false;
    const QString title = setTitle();
    RadioGroup1->setTitle(text(u"vRadioGroupCaption"_s) + u" \""_s + title + u"\" "_s);
    // If event 0 is already checked, idToggled stays silent, so RadioGroup1Click is called
    // directly to refresh the labels and the player.
    Events[0]->setChecked(true);
    RadioGroup1Click(0);
    Edit1->setText(title);
    // A file that can't be read was reported when the set was loaded.
    m_sounds.reloadSequence();
    // Repeated after reloadSequence, because RadioGroup1Click showed the entry from the sequence
    // as it was before the reload.
    showEntry(0);
    Panel1->setTitle(eventTitle(0));
    Panel1->selectFirstFile();
}

void TFAudio::showEntry(int index)
{
    // Resolved against the delivered folder; the same full path is shown and handed to the player.
    const QString path = m_sounds.sequence.resolved(index, context().place.delivered());
    Label3->setText(native(path));
    MP3->player.FileName = path;
}

void TFAudio::RadioGroup1Click(int index)
{
    Panel1->setTitle(eventTitle(index));
    // Only the event's bracketed number follows the label, for example "(3)".
    Label2->setText(text(u"vAssocLbl"_s) + u' ' + SoundTitles::eventNumber(eventTitle(index)));
    showEntry(index);
}

void TFAudio::Edit1Exit()
{
    const QString title = Edit1->text();
    Panel1->setTitle(
        u"%1 \"%2\""_s.arg(orFrench(text(u"vCustomizeCaption"_s), u"Personnalisation de"_s), title));
    RadioGroup1->setTitle(
        u" %1 \"%2\" "_s.arg(orFrench(text(u"vEventsForCaption"_s), u"\u00c9v\u00e9nements pour"_s), title));
    // The edited title replaces the entry at the index showSoundSet gave. It reaches the titles
    // file only on OK, and titleEdited tells listeners now.
    m_setTitles[m_setNumber] = title;
    emit titleEdited(title);
    repaint();
}

void TFAudio::BitBtn1Click()
{
    const QString delivered = context().place.delivered();
    // Falls back from the sounds folder to the delivered folder, then to the root, so the browser
    // opens on a folder that exists.
    QString folder = delivered + u"sounds"_s;
    if (!QFileInfo(folder).isDir())
        folder = QFileInfo(delivered).isDir() ? delivered : QDir::rootPath();
    Panel1->DirectoryListBox1Change(QDir::cleanPath(folder));
    Panel1->show();
    BitBtn1->setEnabled(false);
    // Widening keeps the editor in place and uncovers the browser at x = NarrowWidth.
    setFixedSize(WideWidth, ClientHeight);
}

void TFAudio::closeBrowser()
{
    Panel1->hide();
    BitBtn1->setEnabled(true);
    setFixedSize(NarrowWidth, ClientHeight);
}

void TFAudio::useFile(const QString &file)
{
    // The file is converted to the sequence's stored form against the delivered folder. A form
    // that cannot be stored is refused with a message, and neither the sequence nor Changed is
    // touched.
    const QString stored = SoundEntry::storedForm(context().place.delivered(), file);
    if (!SoundEntry::isStorable(stored)) {
        Messages::show(Messages::text(u"vUnstorableNameMsg"_s, native(file)) + u"\r\n"_s
                       + Messages::text(u"vRenameFileMsg"_s));
        return;
    }
    Changed = true;
    const int event = selectedEvent();
    // selectedEvent falls back to 0 when nothing is checked.
    m_sounds.sequence.setEntry(event, stored);
    showEntry(event);
}

void TFAudio::BitBtn2Click()
{
    if (Changed) {
        // If the user declines, the sequence file stays as it was, but the window still closes.
        const QString question = u"\"%1\" %2"_s.arg(TextExcerpt::shortened(setTitle()), text(u"vChangedMessageDlg"_s));
        if (Messages::ask(question))
            Messages::showFailure(m_sounds.sequence.save(m_sounds.sequenceFile), m_sounds.sequenceFile);
    }
    // Written whether or not the sequence was saved, since Edit1Exit changes m_setTitles without
    // setting Changed.
    const QString titles = SoundTitles::choicesPath(context().place);
    Messages::showFailure(TextLines::write(titles, m_setTitles), titles);
    // Closing the browser first means the next showing opens narrow.
    closeBrowser();
    accept();
}

void TFAudio::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && Panel1->isVisible()) {
        closeBrowser();
        return;
    }
    CaptionedDialog::keyPressEvent(event);
}

void TFAudio::reject()
{
    // Leaving by Escape or the close box therefore also writes the titles.
    BitBtn2Click();
}

void TFAudio::done(int result)
{
    // Runs for both accept and reject, so the browser preview stops on every way out.
    Panel1->stopPreview();
    CaptionedDialog::done(result);
}
