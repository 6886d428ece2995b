/*
 * Builds documentation addresses for the reference window and shows, hides and opens its web link
 * label. Function names become path slugs by a casing rule, with a table for names the rule would
 * split wrongly. Note topics and pairs of format group and part are looked up in fixed tables. The
 * wnReference methods store the base address plus the path in mWebLink and show the label only
 * when there is a page to link to. The mouse handlers recolour and underline the label as the
 * pointer moves, and open mWebLink through the openUrl seam on a release inside it.
 */
#include "reference_window/documentation_link.h"

#include "reference_window/reference_window.h"
#include "reference_window/text_fields.h"

#include "platform/color_group.h"
#include "platform/seams.h"

#include <QUrl>

namespace documentation_link {

namespace {

using text_fields::sameText;

// Consulted before the casing rule: without its entry, SaveAsPDFFile would come out as
// "save_as_pdff_ile".
struct FixedSlug {
    QStringView name;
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

QString functionSlug(const QString &name)
{
    // The table is checked first, and a matching entry's slug is returned as it stands.
    for (const FixedSlug &fixed : fixedSlugs)
        if (sameText(name, fixed.name))
            return fixed.slug.toString();
    if (name.isEmpty())
        return {};

    // The first character is lowered whatever it is, and it never starts a run.
    QString slug = name.left(1).toLower();
    // Worked examples: GetPixel gives "get_pixel", Log10 gives "log_10" and ColorRGB gives
    // "color_rgb".
    int run = 0; // capitals and digits appended in a row
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c >= u'0' && c <= u'9') {
            if (run == 0)
                slug += u'_';
            slug += c;
            ++run;
        } else if (c.toLower() == c) {
            // After two or more capitals, a lower-case letter starts a new word. After a single
            // capital it carries on the same word.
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
    // The first matching entry wins. An unknown topic gives nullopt.
    for (const LinkPath &entry : notePaths)
        if (sameText(topic, entry.key))
            return entry.path;
    return std::nullopt;
}

std::optional<QStringView> formatPath(const QString &group, const QString &part)
{
    // Both the group and the part must match. A known group with an unknown part gives nullopt.
    for (const FormatPath &entry : formatPaths)
        if (sameText(group, entry.group) && sameText(part, entry.part))
            return entry.path;
    return std::nullopt;
}

} // namespace documentation_link

using documentation_link::baseAddress;

void wnReference::setUpWebLink(const QString &path)
{
    // An empty path leaves the link at the bare base address.
    mWebLink = baseAddress.toString() + path;
}

void wnReference::setUpWebLinkForFunction(const QString &name)
{
    mWebLink = baseAddress.toString();
    stWebLink->setVisible(!txFunctionHeader->text().isEmpty());
    // isHidden() tests the label's own hidden flag, so the check holds even before the window is
    // shown. A hidden label leaves the link at the base address.
    if (stWebLink->isHidden())
        return;
    mWebLink += QStringLiteral("/docs/refs/functions/") + documentation_link::functionSlug(name) +
                QLatin1Char('/');
}

void wnReference::setUpNotesWebLink(const QString &topic)
{
    const std::optional<QStringView> path = documentation_link::notePath(topic);
    // An unknown topic hides the label and leaves the link at the base address.
    stWebLink->setVisible(path.has_value());
    setUpWebLink(path.value_or(QStringView()).toString());
}

void wnReference::setUpFormatsWebLink(const QString &group, const QString &part)
{
    const std::optional<QStringView> path = documentation_link::formatPath(group, part);
    stWebLink->setVisible(path.has_value());
    setUpWebLink(path.value_or(QStringView()).toString());
}

void wnReference::txFunctionHeader_TextChange(platform::TextArea *sender)
{
    // Runs on every setting of the header, so the label follows whether a function is shown.
    stWebLink->setVisible(!sender->text().isEmpty());
}

void wnReference::showLinkLook(bool hover)
{
    stWebLink->setTextColor(hover ? CG_Link_Hover().resolve() : CG_Link_Normal().resolve());
    stWebLink->setUnderline(hover);
}

namespace {

// Both edges count as inside: a release at x equal to the width still opens.
bool isInside(const platform::Label *label, int x, int y)
{
    return x >= 0 && x <= label->width() && y >= 0 && y <= label->height();
}

} // namespace

bool wnReference::stWebLink_MouseDown(platform::Label *, int, int)
{
    // The link acts on the release, not the press. Every press on the label returns true.
    return true;
}

void wnReference::stWebLink_MouseEnter(platform::Label *sender)
{
    showLinkLook(true);
    sender->repaint();
}

void wnReference::stWebLink_MouseExit(platform::Label *sender)
{
    showLinkLook(false);
    sender->repaint();
}

void wnReference::stWebLink_MouseDrag(platform::Label *sender, int x, int y)
{
    // The look follows the pointer during a drag: a press dragged off the label shows the normal
    // look until it returns.
    const bool inside = isInside(sender, x, y);
    showLinkLook(inside);
    sender->repaint();
}

void wnReference::stWebLink_MouseUp(platform::Label *sender, int x, int y)
{
    // A release outside the label opens nothing and leaves the look as the last drag set it.
    const bool inside = isInside(sender, x, y);
    // Only addresses on the documentation site ever leave the program.
    if (inside && mWebLink.startsWith(baseAddress))
        platform::seams().openUrl(QUrl(mWebLink));
}

platform::ColorGroup &CG_Link_Normal()
{
    // Built on the first call and never deleted, so the returned reference stays valid for the
    // rest of the program.
    static platform::ColorGroup *group = nullptr;
    if (!group) {
        group = new platform::ColorGroup;
        group->addColorPair(platform::Platform::MacOS, QColor(0x33, 0x33, 0x33), QColor(0xCC, 0xCC, 0xCC));
        group->addColor(QColor(0x33, 0x33, 0x33));
    }
    return *group;
}

platform::ColorGroup &CG_Link_Hover()
{
    static platform::ColorGroup *group = nullptr;
    if (!group) {
        group = new platform::ColorGroup;
        group->addColorPair(platform::Platform::MacOS, QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x00, 0x00));
        group->addColor(QColor(0x00, 0x00, 0xFF));
    }
    return *group;
}
