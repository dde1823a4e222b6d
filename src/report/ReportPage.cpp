/*
 * Keeps a page's items in the order they were added and lets callers change them by name. Lookups
 * take the first item with that name, so a later item with the same name is never reached.
 */
#include "ReportPage.h"

ReportItem &ReportPage::add(ReportItem item)
{
    m_items.append(std::move(item));
    // The reference points into the list and holds only until the next add, which may reallocate
    // it.
    return m_items.last();
}

ReportItem &ReportPage::addLabel(const QString &name, const QRectF &box, const ReportFont &font,
                                 Qt::Alignment alignment, const QString &text)
{
    ReportItem label;
    label.name = name;
    label.box = box;
    label.font = font;
    label.alignment = alignment;
    label.text = text;
    return add(std::move(label));
}

const ReportItem *ReportPage::item(const QString &name) const
{
    for (const ReportItem &candidate : m_items) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

ReportItem &ReportPage::named(const QString &name)
{
    for (ReportItem &candidate : m_items) {
        if (candidate.name == name)
            return candidate;
    }
    // A missing item stops the program, so setText, clearLines and appendLine never return without
    // changing an item.
    qFatal("The report page has no item %s", qPrintable(name));
}

void ReportPage::setText(const QString &name, const QString &text)
{
    named(name).text = text;
}

void ReportPage::clearLines(const QString &name)
{
    named(name).lines.clear();
}

void ReportPage::appendLine(const QString &name, const QString &line)
{
    named(name).lines.append(line);
}

void ReportPage::moveDown(qreal mm)
{
    for (ReportItem &item : m_items) {
        item.box.translate(0, mm);
        item.rule.translate(0, mm);
    }
}
