/*
 * Base of the program's dialogs: the constructor records a language-file section and an optional
 * title key, LoadCaptions reads that section into m_texts, and every show the program itself makes
 * runs FormShow. Subclasses override FormShow and LoadCaptions to apply their own texts.
 */
#include "CaptionedDialog.h"

#include "AppContext.h"

#include <QLayout>
#include <QShowEvent>

CaptionedDialog::CaptionedDialog(AppContext &context, const QString &section, const QString &titleKey)
    : m_context(context)
    , m_section(section)
    , m_titleKey(titleKey)
{
    // The section name doubles as the object name.
    setObjectName(section);
}

void CaptionedDialog::LoadCaptions()
{
    m_texts = CaptionTexts::load(context().languageFile(), m_section);
}

void CaptionedDialog::FormShow()
{
    if (!m_titleKey.isEmpty())
        setWindowTitle(text(m_titleKey));
}

void CaptionedDialog::makeFixedDialog()
{
    // With CustomizeWindowHint and only the title hint set, the title bar has no close or other
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void CaptionedDialog::fitToWidth(int width)
{
    // A layout that wraps text reports the height it needs at this exact width; otherwise the size
    // hint's height is used.
    const int height = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                                : sizeHint().height();
    setFixedSize(width, height);
}

void CaptionedDialog::showEvent(QShowEvent *event)
{
    // Spontaneous shows, such as restoring from minimised, come from the window system and skip
    // FormShow, so texts are reapplied only on the program's own show().
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}
