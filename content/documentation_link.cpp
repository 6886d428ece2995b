/*
 * Maps script function names, note topics and format group/part pairs to paths on the
 * documentation site, and tests whether a URL lies on that site. functionSlug first checks a fixed
 * table for names that its case rule would split wrongly. Otherwise it lowercases the name and
 * inserts '_' at case and digit boundaries. notePath and formatPath search small constant tables
 * and return views into string literals, which stay valid for the whole program.
 */
#include "content/documentation_link.h"

#include "content/key_lookup.h"

namespace documentation_link {

namespace {

using key_lookup::findByKey;
using key_lookup::sameKey;

// A name whose slug is given outright; functionSlug checks these entries before it applies its
// rule.
struct FixedSlug {
    QStringView key; // the function name
    QStringView slug;
};

// Names whose capital runs run into a lower-case word, which the rule
// would cut in the wrong place.
constexpr FixedSlug fixedSlugs[] = {
    {u"SaveAsBMPFile", u"save_as_bmp_file"}, {u"SaveAsEMFFile", u"save_as_emf_file"},
    {u"SaveAsGIFFile", u"save_as_gif_file"}, {u"SaveAsJPGFile", u"save_as_jpg_file"},
    {u"SaveAsPDFFile", u"save_as_pdf_file"}, {u"SaveAsPNGFile", u"save_as_png_file"},
    {u"SaveAsSVGFile", u"save_as_svg_file"}, {u"SaveAsTIFFile", u"save_as_tif_file"},
    {u"SaveAsWebPFile", u"save_as_webp_file"},
};

struct LinkPath {
    QStringView key;
    QStringView path;
};

constexpr LinkPath notePaths[] = {
    {u"Image Quality", u"/docs/refs/images/#export_to_filemaker"},
    {u"Texts", u"/docs/refs/texts/"},
    {u"Styled Texts", u"/docs/refs/texts/#styled_texts"},
    {u"Comments", u"/docs/getting_started/scripts/#comments"},
    {u"File Path Syntax", u"/docs/refs/images/#file_path_syntax"},
};

struct FormatPath {
    QStringView group;
    QStringView part;
    QStringView path;
};

constexpr FormatPath formatPaths[] = {
    {u"Number Formats", u"Definition", u"/docs/refs/numbers/#output"},
    {u"Number Formats", u"Examples", u"/docs/refs/numbers/#output"},
    {u"Date & Time Formats", u"Definition", u"/docs/refs/datetime/#output"},
    {u"Date & Time Formats", u"Examples", u"/docs/refs/datetime/#output"},
};

} // namespace

bool isOnSite(const QUrl &address)
{
    // The base is always https, whose port is 443 unless one is written.
    static const QUrl base(baseAddress.toString());
    // base is built once, on the first call. An invalid address fails at once, and an address
    // written with ":443" equals a base that has no port written.
    return address.isValid() && address.scheme() == base.scheme() && address.host() == base.host() &&
           address.port(443) == base.port(443);
}

QString functionSlug(const QString &name)
{
    // Without this entry "SaveAsBMPFile" would give "save_as_bmpf_ile": the run B, M, P, F reaches
    // 4, so '_' goes before the lower-case 'i'.
    if (const FixedSlug *fixed = findByKey(fixedSlugs, name))
        return fixed->slug.toString();
    if (name.isEmpty())
        return {};

    QString slug = name.left(1).toLower();
    int run = 0; // capitals and digits appended in a row
    // The first character gets no '_' and does not start a run. For "ScatterChart2D", C gives "_c"
    // and the digit gives "_2", while D gets no '_' because the run is already 1.
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c >= u'0' && c <= u'9') {
            if (run == 0)
                slug += u'_';
            slug += c;
            ++run;
        } else if (c.toLower() == c) {
            if (run >= 2)
                slug += u'_';
            slug += c;
            run = 0;
        } else {
            if (run == 0)
                slug += u'_';
            slug += c.toLower();
            ++run;
        }
    }
    return slug;
}

std::optional<QStringView> notePath(const QString &topic)
{
    if (const LinkPath *entry = findByKey(notePaths, topic))
        return entry->path;
    return std::nullopt;
}

std::optional<QStringView> formatPath(const QString &group, const QString &part)
{
    // A linear scan in which both parts must match; the first matching entry wins.
    for (const FormatPath &entry : formatPaths)
        if (sameKey(group, entry.group) && sameKey(part, entry.part))
            return entry.path;
    return std::nullopt;
}

} // namespace documentation_link
