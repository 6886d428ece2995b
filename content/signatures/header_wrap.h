#pragma once

#include <QString>

namespace signatures {

// Lays a function header out in lines of at most `width` characters, cut
// only after a ";"; continuation lines are indented to the column after
// the header's first "(". Nothing is removed. A text that fits, and any
// text for a width below 1, comes back unchanged; where no ";" can be cut
// at beyond the indent, the rest stays on one line, so the wrap always ends.
QString breakFunctionHeader(const QString &header, qint64 width, const QString &lineEnd = QStringLiteral("\n"));

// text repeated count times; empty for a count below 1.
QString createChars(const QString &text, qint64 count);

} // namespace signatures
