/*
 * Resolves page keys to their texts through constant tables. formatEntries pairs a group and a
 * part with a text getter. noteEntries keys each note getter by an element of topics, so
 * noteTopics' list order and the lookup share one array. formatText scans its entries with sameKey
 * on both fields, and noteText leaves the search to key_lookup::findByKey. A getter runs only for
 * the entry found, and a miss yields nullopt.
 */
#include "content/pages/page_texts.h"

#include "content/key_lookup.h"

namespace pages {

namespace {

using key_lookup::sameKey;

struct FormatEntry {
    QStringView group;
    QStringView part;
    QString (*text)();
};

constexpr FormatEntry formatEntries[] = {
    {numberFormats, u"Definition", Descriptions::getDescNumberFormatDefinition},
    {numberFormats, u"Examples", Descriptions::getDescNumberFormatExamples},
    {dateTimeFormats, u"Definition", Descriptions::getDescDateTimeFormatDefinition},
    {dateTimeFormats, u"Examples", Descriptions::getDescDateTimeFormatExamples},
};

struct NoteEntry {
    QStringView key; // the topic
    QString (*text)();
};

// The topics in list order; each keys one note text below.
constexpr QStringView topics[] = {u"Image quality", u"Texts", u"Styled Texts", u"Comments",
                                  u"File Path Syntax", u"Incompatibilities", u"Deprecations"};

// Each entry reuses a topics element, so renaming a topic changes the list and the key together.
constexpr NoteEntry noteEntries[] = {
    {topics[0], Descriptions::getDescNoteImageQuality},
    {topics[1], Descriptions::getDescNoteTexts},
    {topics[2], Descriptions::getDescNoteStyledTexts},
    {topics[3], Descriptions::getDescNoteComments},
    {topics[4], Descriptions::getDescNoteFilePathSyntax},
    {topics[5], Descriptions::getDescNoteIncompatibilities},
    {topics[6], Descriptions::getDescNoteDeprecations},
};

} // namespace

std::span<const QStringView> noteTopics()
{
    return topics;
}

std::optional<QString> formatText(QStringView group, QStringView part)
{
    for (const FormatEntry &entry : formatEntries)
        if (sameKey(group, entry.group) && sameKey(part, entry.part))
            return entry.text();
    return std::nullopt;
}

std::optional<QString> noteText(QStringView topic)
{
    if (const NoteEntry *entry = key_lookup::findByKey(noteEntries, topic))
        return entry->text();
    return std::nullopt;
}

} // namespace pages
