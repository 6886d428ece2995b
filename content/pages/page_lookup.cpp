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

constexpr NoteEntry noteEntries[] = {
    {u"Image quality", Descriptions::getDescNoteImageQuality},
    {u"Texts", Descriptions::getDescNoteTexts},
    {u"Styled Texts", Descriptions::getDescNoteStyledTexts},
    {u"Comments", Descriptions::getDescNoteComments},
    {u"File Path Syntax", Descriptions::getDescNoteFilePathSyntax},
    {u"Incompatibilities", Descriptions::getDescNoteIncompatibilities},
    {u"Deprecations", Descriptions::getDescNoteDeprecations},
};

constexpr QStringView topics[] = {u"Image quality", u"Texts", u"Styled Texts", u"Comments",
                                  u"File Path Syntax", u"Incompatibilities", u"Deprecations"};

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
