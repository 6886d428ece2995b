// The lists and panes of the "Constants", "Format Specifiers" and
// "Important Notes" pages.
#include "reference_window/reference_window.h"

#include "content/pages/constants.h"
#include "content/pages/page_texts.h"
#include "reference_window/text_fields.h"

#include <optional>

namespace {

using text_fields::sameText;

// The two group labels are used three ways: as the folder texts that setUpFormatList writes, as
// the keys formatText compares against, and as the markers formatGroupOf looks for. Renaming one
// therefore keeps the list display and the text lookup in step.
const QString numberFormats = QStringLiteral("Number Formats");
const QString dateTimeFormats = QStringLiteral("Date & Time Formats");

// Maps a group and part to its description text. Any other pair yields nullopt, and the pane keeps
// its text; one such pair is a group row clicked as its own part.
std::optional<QString> formatText(const QString &group, const QString &part)
{
    if (sameText(group, numberFormats) && sameText(part, u"Definition"))
        return Descriptions::getDescNumberFormatDefinition();
    if (sameText(group, numberFormats) && sameText(part, u"Examples"))
        return Descriptions::getDescNumberFormatExamples();
    if (sameText(group, dateTimeFormats) && sameText(part, u"Definition"))
        return Descriptions::getDescDateTimeFormatDefinition();
    if (sameText(group, dateTimeFormats) && sameText(part, u"Examples"))
        return Descriptions::getDescDateTimeFormatExamples();
    return std::nullopt;
}

// Tests the same seven topics that setUpNoteList adds, in the same order.
std::optional<QString> noteText(const QString &topic)
{
    if (sameText(topic, u"Image quality"))
        return Descriptions::getDescNoteImageQuality();
    if (sameText(topic, u"Texts"))
        return Descriptions::getDescNoteTexts();
    if (sameText(topic, u"Styled Texts"))
        return Descriptions::getDescNoteStyledTexts();
    if (sameText(topic, u"Comments"))
        return Descriptions::getDescNoteComments();
    if (sameText(topic, u"File Path Syntax"))
        return Descriptions::getDescNoteFilePathSyntax();
    if (sameText(topic, u"Incompatibilities"))
        return Descriptions::getDescNoteIncompatibilities();
    if (sameText(topic, u"Deprecations"))
        return Descriptions::getDescNoteDeprecations();
    return std::nullopt;
}

} // namespace

// Cells are addressed as row k-1, which relies on the list being empty after deleteAllRows and on
// each addFolder adding one row at the end. field is 1-based here, so k = 1 labels row 0 with the
// first comma-separated group name.
void wnReference::setUpConstantList()
{
    lsConstants->deleteAllRows();
    const QString names = constants::groupNames();
    for (int k = 1; k <= constants::groupCount; ++k) {
        lsConstants->addFolder(QString());
        lsConstants->setCell(k - 1, 0, text_fields::field(names, u',', k));
        lsConstants->setCell(k - 1, 1, constants::memberList(k));
    }
    // Bolding runs as a second pass over rowCount, after every folder has been added.
    for (int row = 0; row < lsConstants->rowCount(); ++row)
        lsConstants->setCellBold(row, 0, true);
}

void wnReference::setUpFormatList()
{
    lsFormats->deleteAllRows();
    lsFormats->addFolder(QString());
    lsFormats->setCell(0, 0, numberFormats);
    lsFormats->setCell(0, 1, QStringLiteral("Definition,Examples"));
    lsFormats->addFolder(QString());
    lsFormats->setCell(1, 0, dateTimeFormats);
    lsFormats->setCell(1, 1, QStringLiteral("Definition,Examples"));
    for (int row = 0; row < lsFormats->rowCount(); ++row)
        lsFormats->setCellBold(row, 0, true);
}

// Rebuilds the list, then expands the folders from the last row up. If an expansion adds rows
// below its folder, counting down keeps the indices still to be visited unchanged.
void wnReference::lsFormats_Open(platform::ListBox *)
{
    setUpFormatList();
    const int count = lsFormats->rowCount();
    for (int row = count - 1; row >= 0; --row)
        lsFormats->setExpanded(row, true);
    lsFormats->setVisible(false);
    lsFormats->setLeft(280);
}

// Walks rows 0..row and keeps the last group label seen, starting from row 0's text. Take rows
// Number Formats, Definition, Examples, Date & Time Formats, Definition: row 4 resolves to Date &
// Time Formats. A negative row skips the loop and yields row 0's text.
QString wnReference::formatGroupOf(int row) const
{
    QString group = lsFormats->cell(0, 0);
    for (int scanned = 0; scanned <= row; ++scanned) {
        const QString text = lsFormats->cell(scanned, 0);
        if (sameText(text, numberFormats) || sameText(text, dateTimeFormats))
            group = text;
    }
    return group;
}

void wnReference::lsFormats_Change(platform::ListBox *sender)
{
    stWebLink->setVisible(false);
    if (sender->rowCount() == 0)
        return;
    const QString part = sender->text();
    const QString group = formatGroupOf(sender->listIndex());
    // When the clicked row is itself a group, part equals group and the pane keeps its text. The
    // web link is updated either way.
    if (!sameText(group, part))
        setUpFormats(group, part);
    setUpFormatsWebLink(group, part);
}

void wnReference::setUpFormats(const QString &group, const QString &part)
{
    txFormats->setScrollPosition(0);
    // Anything but a format part keeps the text shown last.
    if (const std::optional<QString> text = formatText(group, part))
        txFormats->setText(*text);
}

void wnReference::lsNotes_Open(platform::ListBox *)
{
    setUpNoteList();
    lsNotes->setVisible(false);
    lsNotes->setLeft(280);
}

void wnReference::setUpNoteList()
{
    lsNotes->deleteAllRows();
    for (const char *topic : {"Image quality", "Texts", "Styled Texts", "Comments", "File Path Syntax",
                              "Incompatibilities", "Deprecations"})
        lsNotes->addRow(QString::fromLatin1(topic));
}

// There is no empty-list check here, unlike lsFormats_Change. A text that matches no topic leaves
// the pane as it was.
void wnReference::lsNotes_Change(platform::ListBox *sender)
{
    stWebLink->setVisible(false);
    setUpNotes(sender->text());
    setUpNotesWebLink(sender->text());
}

void wnReference::setUpNotes(const QString &topic)
{
    txNotes->setScrollPosition(0);
    // Anything but a note topic keeps the text shown last.
    if (const std::optional<QString> text = noteText(topic))
        txNotes->setText(*text);
}
