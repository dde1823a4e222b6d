/*
 * A modal dialog showing the pupils as large buttons in a grid, one of which the pupil clicks to
 * say who practises. ask() stores the list and the purpose, rebuilds the buttons and runs the
 * dialog, returning the pupil whose button was clicked, or none after a cancel or a close.
 * FormShow() sets the texts for the purpose and sizes the scroll area to the grid. An event filter
 * on every button moves the focus with the arrow keys, or to the next name that begins with a
 * typed letter or digit.
 */
#include "TFPupilChoice.h"

#include "components/ButtonFit.h"
#include "components/NamedChild.h"
#include "pupils/PupilName.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString TitleKey = u"vFPupilChoiceCaption"_s;
// Pixel size of the names on the buttons; the question is drawn 4 pixels larger.
constexpr int ButtonPixels = 22;
constexpr QSize ButtonSize(200, 64);

} // namespace

TFPupilChoice::TFPupilChoice(AppContext &context)
    : CaptionedDialog(context, u"FPupilChoice"_s, TitleKey)
    , QuestionLbl(makeNamed<QLabel>(this, u"QuestionLbl"_s))
    , PupilArea(makeNamed<QScrollArea>(this, u"PupilArea"_s))
    , PupilPanel(makeNamed<QWidget>(PupilArea, u"PupilPanel"_s))
    , PupilGrid(new QGridLayout(PupilPanel))
    , CancelBtn(makeNamed<QPushButton>(this, u"CancelBtn"_s))
{
    QuestionLbl->setFont(pixelFont(font(), ButtonPixels + 4, true));
    QuestionLbl->setAlignment(Qt::AlignCenter);
    PupilGrid->setSpacing(12);
    PupilArea->setWidget(PupilPanel);
    PupilArea->setWidgetResizable(true);
    PupilArea->setFrameShape(QFrame::NoFrame);
    PupilArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The pupils' buttons take the keyboard, not the scroll area.
    PupilArea->setFocusPolicy(Qt::NoFocus);
    CancelBtn->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(QuestionLbl);
    layout->addSpacing(8);
    layout->addWidget(PupilArea, 1);
    layout->addSpacing(8);
    layout->addWidget(CancelBtn, 0, Qt::AlignRight);
    connect(CancelBtn, &QPushButton::clicked, this, &TFPupilChoice::reject);
    makeFixedDialog();
    LoadCaptions();
}

std::optional<Pupil> TFPupilChoice::ask(const QList<Pupil> &pupils, Purpose purpose)
{
    m_pupils = pupils;
    m_purpose = purpose;
    // Cleared so a dialog left without a click returns none, even after an earlier choice.
    m_chosen.reset();
    makeButtons();
    exec();
    return m_chosen;
}

int TFPupilChoice::columns() const
{
    const qsizetype count = m_pupils.size();
    // One to three pupils fill a single row; four make a 2 x 2 square; five to nine take three
    // columns (seven give rows of 3, 3 and 1); ten or more take four. An empty list gives 0, which
    // no button uses.
    return int(count <= 3 ? count : count == 4 ? 2 : count <= 9 ? 3 : 4);
}

void TFPupilChoice::makeButtons()
{
    // The buttons of the previous ask are deleted first; deleting a widget also takes it out of
    // the grid.
    qDeleteAll(PupilBtns);
    PupilBtns.clear();
    const QFont big = pixelFont(font(), ButtonPixels, true);
    for (qsizetype i = 0; i < m_pupils.size(); ++i) {
        const Pupil &pupil = m_pupils[i];
        auto *button = makeNamed<QPushButton>(PupilPanel, u"PupilBtn%1"_s.arg(i + 1));
        // A name is shown as typed: an "&" in it marks no shortcut.
        button->setText(QString(pupil.name).replace(u'&', u"&&"_s));
        // The accessible name keeps the name as typed, without the doubled ampersands.
        button->setAccessibleName(pupil.name);
        button->setFont(big);
        button->setMinimumSize(ButtonSize);
        // With autoDefault, Enter presses the button that has the focus.
        button->setAutoDefault(true);
        // The dialog filters each button's keys, for the arrows and for letters.
        button->installEventFilter(this);
        // The pupil is captured by value, so the click returns it even though the next ask
        // replaces m_pupils.
        connect(button, &QPushButton::clicked, this, [this, pupil] {
            m_chosen = pupil;
            accept();
        });
        // Row and column follow from the index: with seven pupils in three columns, the seventh (i
        // = 6) goes to row 2, column 0.
        PupilGrid->addWidget(button, int(i) / columns(), int(i) % columns());
        PupilBtns << button;
    }
    // Tab goes through the buttons in list order, then to Cancel.
    for (qsizetype i = 1; i < PupilBtns.size(); ++i)
        setTabOrder(PupilBtns[i - 1], PupilBtns[i]);
    if (!PupilBtns.isEmpty())
        setTabOrder(PupilBtns.last(), CancelBtn);
}

void TFPupilChoice::FormShow()
{
    CaptionedDialog::FormShow();
    QuestionLbl->setText(text(TitleKey));
    // Cancelling at start leaves the program, hence the quit text; when switching, it only
    // cancels.
    CancelBtn->setText(text(m_purpose == Purpose::Start ? u"vQuitBtn"_s : u"vCancelBtn"_s));
    fitCaption(CancelBtn);
    // As many rows as the screen has room for; the others scroll.
    PupilPanel->adjustSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The grid may take three fifths of the available height, say 648 of 1080 pixels, or 600
    // without a screen; the width adds the scroll bar's, so a vertical bar on an overflowing list
    // does not cover the buttons.
    const int room = screen ? screen->availableGeometry().height() * 3 / 5 : 600;
    PupilArea->setMinimumSize(PupilPanel->sizeHint().width() + PupilArea->verticalScrollBar()->sizeHint().width(),
                              std::min(PupilPanel->sizeHint().height(), room));
    adjustSize();
    // The dialog is fixed at the size computed for this list of pupils.
    setFixedSize(sizeHint());
    if (!PupilBtns.isEmpty())
        PupilBtns.first()->setFocus();
}

bool TFPupilChoice::eventFilter(QObject *watched, QEvent *event)
{
    const qsizetype index = PupilBtns.indexOf(watched);
    // Only key presses on a pupil's button are handled here; everything else goes to the base
    // class.
    if (index < 0 || event->type() != QEvent::KeyPress)
        return CaptionedDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveFocus(index, key->key());
        return true;
    default:
        // Text beginning with a letter or digit moves the focus; other keys, such as Enter, Space
        // and Tab, go on to the base class, so the button can still be pressed.
        if (!key->text().isEmpty() && key->text().front().isLetterOrNumber()) {
            focusByLetter(index, key->text());
            return true;
        }
        return CaptionedDialog::eventFilter(watched, event);
    }
}

void TFPupilChoice::moveFocus(qsizetype from, int key)
{
    // Up and down step a whole row: with three columns, Up from index 4 goes to 1. Left and right
    // run through the list order, so Left from index 3 reaches 2 at the end of the row above; a
    // step outside the list is ignored.
    const qsizetype step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : key == Qt::Key_Up ? -columns() : columns();
    const qsizetype to = from + step;
    if (to >= 0 && to < PupilBtns.size()) {
        PupilBtns[to]->setFocus();
        PupilArea->ensureWidgetVisible(PupilBtns[to]);
    }
}

// The next pupil whose name begins with the letter, accents aside.
void TFPupilChoice::focusByLetter(qsizetype from, const QString &letter)
{
    for (qsizetype step = 1; step <= m_pupils.size(); ++step) {
        // The search starts after the focused button and wraps round, ending on the focused one
        // itself, so typing the same letter again cycles through the names that begin with it;
        // when none matches, the focus stays.
        const qsizetype i = (from + step) % m_pupils.size();
        if (PupilName::plainLetters(m_pupils[i].name).startsWith(PupilName::plainLetters(letter), Qt::CaseInsensitive)) {
            PupilBtns[i]->setFocus();
            PupilArea->ensureWidgetVisible(PupilBtns[i]);
            return;
        }
    }
}
