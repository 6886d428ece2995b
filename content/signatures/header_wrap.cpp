#include "content/signatures/header_wrap.h"

namespace signatures {

QString createChars(const QString &text, qint64 count)
{
    QString result;
    for (qint64 i = 1; i <= count; ++i)
        result += text;
    return result;
}

QString breakFunctionHeader(const QString &header, qint64 width, const QString &lineEnd)
{
    if (width < 1 || header.size() <= width)
        return header;

    const qsizetype indent = header.indexOf(u'(') + 1; // 1-based; 0 without "("
    QString done;
    QString rest = header;
    while (rest.size() > width) {
        qsizetype cut = width; // 1-based position of the last ";" in the first width characters
        while (cut > 0 && rest.at(cut - 1) != u';')
            --cut;
        if (cut <= indent)
            break; // nowhere to cut beyond the indent: keep the rest whole
        done += rest.left(cut) + lineEnd;
        rest = createChars(QStringLiteral(" "), indent) + rest.mid(cut);
    }
    return done + rest;
}

} // namespace signatures
