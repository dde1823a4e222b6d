/*
 * Manages the list of pupils. The constructor lays out a list, a name field and four buttons, and
 * wires the buttons to handlers that add, rename or remove a pupil through PupilList. Each handler
 * checks the typed name with acceptedName where one is needed, makes the change, shows any
 * failure, and then redraws the list with showPupils, which reloads m_pupils first. Because of
 * that reload, list rows and m_pupils.pupils() share the same indices, and selectedPupil depends
 * on this. PupilListBoxChange then enables or disables Rename and Remove for the current row.
 */
#include "TFPupils.h"

#include "base/AppContext.h"
#include "base/Messages.h"
#include "components/ButtonFit.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "files/DataFiles.h"
#include "pupils/PupilList.h"
#include "pupils/PupilName.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

TFPupils::TFPupils(AppContext &context, PupilList &pupils)
    : CaptionedDialog(context, u"FPupils"_s, u"vFPupilsCaption"_s)
    , ListLbl(makeNamed<QLabel>(this, u"ListLbl"_s))
    , PupilListBox(makeNamed<QListWidget>(this, u"PupilListBox"_s))
    , NameLbl(makeNamed<QLabel>(this, u"NameLbl"_s))
    , NameEdit(makeNamed<QLineEdit>(this, u"NameEdit"_s))
    , AddBtn(makeNamed<QPushButton>(this, u"AddBtn"_s))
    , RenameBtn(makeNamed<QPushButton>(this, u"RenameBtn"_s))
    , RemoveBtn(makeNamed<QPushButton>(this, u"RemoveBtn"_s))
    , CloseBtn(makeNamed<QPushButton>(this, u"CloseBtn"_s))
    , m_pupils(pupils)
{
    ListLbl->setBuddy(PupilListBox);
    NameLbl->setBuddy(NameEdit);
    // Enter in the name adds it; the list's buttons wait to be pressed.
    for (QPushButton *button : {RenameBtn, RemoveBtn, CloseBtn})
        button->setAutoDefault(false);
    // Only Add is the default button, so Enter in the name field adds the name; the other buttons
    // had auto-default turned off above so they never take Enter.
    AddBtn->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(ListLbl, 0, 0, 1, 2);
    // The list spans rows 1 to 4; the stretch on row 3 keeps Rename and Remove together at the top
    // beside it.
    layout->addWidget(PupilListBox, 1, 0, 4, 1);
    layout->addWidget(RenameBtn, 1, 1);
    layout->addWidget(RemoveBtn, 2, 1);
    layout->setRowStretch(3, 1);
    layout->addWidget(NameLbl, 5, 0, 1, 2);
    layout->addWidget(NameEdit, 6, 0);
    layout->addWidget(AddBtn, 6, 1);
    layout->addWidget(CloseBtn, 7, 1);
    layout->setColumnStretch(0, 1);
    layout->setVerticalSpacing(6);
    setTabOrder(PupilListBox, RenameBtn);
    setTabOrder(RenameBtn, RemoveBtn);
    setTabOrder(RemoveBtn, NameEdit);
    setTabOrder(NameEdit, AddBtn);
    setTabOrder(AddBtn, CloseBtn);

    connect(AddBtn, &QPushButton::clicked, this, &TFPupils::AddBtnClick);
    connect(RenameBtn, &QPushButton::clicked, this, &TFPupils::RenameBtnClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &TFPupils::RemoveBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TFPupils::accept);
    connect(PupilListBox, &QListWidget::currentRowChanged, this, &TFPupils::PupilListBoxChange);
    makeFixedDialog();
    LoadCaptions();
}

void TFPupils::LoadCaptions()
{
    CaptionedDialog::LoadCaptions();
    applyTexts();
}

void TFPupils::applyTexts()
{
    ListLbl->setText(text(u"vListLbl"_s));
    ControlNames::name(PupilListBox, text(u"vListLbl"_s));
    NameLbl->setText(text(u"vNameLbl"_s));
    AddBtn->setText(text(u"vAddBtn"_s));
    RenameBtn->setText(text(u"vRenameBtn"_s));
    RemoveBtn->setText(text(u"vRemoveBtn"_s));
    CloseBtn->setText(text(u"vCloseBtn"_s));
    // Each button is fitted only after its text is set, since the fit depends on the caption's
    // length.
    for (QPushButton *button : {AddBtn, RenameBtn, RemoveBtn, CloseBtn})
        fitCaption(button);
}

void TFPupils::FormShow()
{
    CaptionedDialog::FormShow();
    applyTexts();
    NameEdit->clear();
    showPupils(context().pupil.name);
    // The width is taken from the size hint after the list is filled, plus 60 pixels of margin.
    setMinimumWidth(sizeHint().width() + 60);
    NameEdit->setFocus();
}

void TFPupils::showPupils(const QString &selected)
{
    // Reloading from the files keeps the list's row numbers equal to the indices of
    // m_pupils.pupils().
    m_pupils.load();
    PupilListBox->clear();
    for (const Pupil &pupil : m_pupils.pupils()) {
        PupilListBox->addItem(pupil.name);
        // Names match through PupilName::same rather than by ==; if several match, the last one
        // stays current.
        if (PupilName::same(pupil.name, selected))
            PupilListBox->setCurrentRow(PupilListBox->count() - 1);
    }
    // Called directly because the pupil count and the folders decide Remove even when the current
    // row does not change.
    PupilListBoxChange();
}

std::optional<Pupil> TFPupils::selectedPupil() const
{
    const int row = PupilListBox->currentRow();
    // The row is -1 when nothing is selected.
    if (row < 0 || row >= m_pupils.pupils().size())
        return std::nullopt;
    return m_pupils.pupils().at(row);
}

// The last pupil stays, and so do the files of a folder from before there
// were pupils.
void TFPupils::PupilListBoxChange()
{
    const std::optional<Pupil> pupil = selectedPupil();
    RenameBtn->setEnabled(pupil.has_value());
    // Remove needs a selected pupil, at least two pupils and folders; with a single pupil it stays
    // disabled.
    RemoveBtn->setEnabled(pupil && m_pupils.pupils().size() > 1 && m_pupils.hasFolders());
}

std::optional<QString> TFPupils::acceptedName(const std::optional<Pupil> &renamed)
{
    const QString name = PupilName::cleaned(NameEdit->text());
    QStringList others = m_pupils.names();
    // The pupil being renamed is left out of the others, so keeping the same name is not reported
    // as taken.
    if (renamed)
        others.removeAll(renamed->name);
    switch (PupilName::check(name, others)) {
    case PupilName::Problem::None:
        return name;
    case PupilName::Problem::Empty:
        Messages::show(text(u"vEmptyNameMsg"_s));
        break;
    case PupilName::Problem::TooLong:
        Messages::show(text(u"vTooLongMsg"_s).arg(PupilName::MaxLength));
        break;
    case PupilName::Problem::Invisible:
        Messages::show(text(u"vInvisibleMsg"_s));
        break;
    case PupilName::Problem::Taken:
        Messages::show(text(u"vTakenMsg"_s).arg(name));
        break;
    }
    // On any problem the field gets the focus with its text selected, so the next keystrokes
    // replace it.
    NameEdit->setFocus();
    NameEdit->selectAll();
    return std::nullopt;
}

void TFPupils::AddBtnClick()
{
    const std::optional<QString> name = acceptedName(std::nullopt);
    if (!name)
        return;
    // This check comes after the name is accepted; the message names the writable pupils folder in
    // native separators.
    if (!m_pupils.hasFolders()) {
        Messages::show(text(u"vNoFoldersMsg"_s).arg(QDir::toNativeSeparators(context().place.writable(DataFiles::pupils()))));
        return;
    }
    const PupilList::Change change = m_pupils.add(*name);
    if (change.failure)
        Messages::show(Messages::problemText(*change.failure));
    NameEdit->clear();
    // The new pupil is selected when the change returns one; otherwise the practising pupil is.
    showPupils(change.pupil ? change.pupil->name : context().pupil.name);
    emit pupilsChanged();
}

void TFPupils::RenameBtnClick()
{
    const std::optional<Pupil> pupil = selectedPupil();
    if (!pupil)
        return;
    const std::optional<QString> name = acceptedName(pupil);
    if (!name)
        return;
    const PupilList::Change change = m_pupils.rename(*pupil, *name);
    if (change.failure)
        Messages::show(Messages::problemText(*change.failure));
    NameEdit->clear();
    showPupils(change.pupil ? change.pupil->name : pupil->name);
    emit pupilsChanged();
}

void TFPupils::RemoveBtnClick()
{
    const std::optional<Pupil> pupil = selectedPupil();
    if (!pupil || !RemoveBtn->isEnabled())
        return;
    // The answer count is formatted in the program's language, for example 1234 becomes "1,234"
    // under "en".
    const QString question = text(u"vRemoveQuestion"_s)
                                 .arg(pupil->name, QLocale(context().LanguageCode).toString(m_pupils.answerCount(*pupil)));
    if (!Messages::ask(question))
        return;
    const PupilList::Change change = m_pupils.remove(*pupil);
    if (change.failure)
        Messages::show(Messages::problemText(*change.failure));
    // The signal goes out before the list is redrawn, so listeners can change the practising pupil
    // before showPupils selects context().pupil.name.
    emit pupilRemoved(*pupil);
    showPupils(context().pupil.name);
    emit pupilsChanged();
}
