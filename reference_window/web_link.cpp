// The "more..." label: the documentation link it opens and its look.
#include "reference_window/reference_window.h"

#include "content/documentation_link.h"
#include "platform/color_group.h"
#include "platform/seams.h"

#include <QUrl>

using documentation_link::baseAddress;

// Any earlier link is replaced by the base address with the path appended as given; an empty path
// leaves the base address alone, and the label's visibility is not touched here.
void wnReference::setUpWebLink(const QString &path)
{
    mWebLink = baseAddress.toString() + path;
}

void wnReference::setUpWebLinkForFunction(const QString &name)
{
    // The link is reset to the base address first, so a hidden label never keeps the address of an
    // earlier function.
    mWebLink = baseAddress.toString();
    // Visibility follows the header pane's text, so the header for this name must already be set;
    // a name without a header leaves an empty pane, a hidden label and the base address.
    stWebLink->setVisible(!txFunctionHeader->text().isEmpty());
    if (stWebLink->isHidden())
        return;
    // The slug sits between a fixed functions path and a trailing slash: base +
    // "/docs/refs/functions/" + slug + "/".
    mWebLink += QStringLiteral("/docs/refs/functions/") + documentation_link::functionSlug(name) +
                QLatin1Char('/');
}

void wnReference::setUpNotesWebLink(const QString &topic)
{
    const std::optional<QStringView> path = documentation_link::notePath(topic);
    // A topic without a path hides the label, and the link falls back to the base address through
    // the empty view.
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
    // This keeps the label's visibility in step with the header pane each time its text changes.
    stWebLink->setVisible(!sender->text().isEmpty());
}

void wnReference::showLinkLook(bool hover)
{
    // Both colour groups are resolved anew on each call.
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
    // Dragging out of the label shows the normal look and dragging back in shows the hover look,
    // so the look tells whether a release here would open the link.
    const bool inside = isInside(sender, x, y);
    showLinkLook(inside);
    sender->repaint();
}

void wnReference::stWebLink_MouseUp(platform::Label *sender, int x, int y)
{
    const bool inside = isInside(sender, x, y);
    // Only addresses on the documentation site ever leave the program.
    if (inside && documentation_link::isOnSite(QUrl(mWebLink)))
        platform::seams().openUrl(QUrl(mWebLink));
}

platform::ColorGroup &CG_Link_Normal()
{
    // The group is made on the first call and kept for the rest of the run; every later call
    // returns that same group.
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
    // This is built and kept the same way as the normal group, with blue as the added colour.
    static platform::ColorGroup *group = nullptr;
    if (!group) {
        group = new platform::ColorGroup;
        group->addColorPair(platform::Platform::MacOS, QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x00, 0x00));
        group->addColor(QColor(0x00, 0x00, 0xFF));
    }
    return *group;
}
