#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

// Paragraphs and sentences of the background texts that other descriptions
// tell as well.
namespace Descriptions {

namespace background_options {
// The background-options text for functions that take an axis or series
// selector before cornerRadius.
QString secondArgumentForm();
} // namespace background_options

namespace picture_import {
extern const QStringView sourceSentences;
extern const QStringView fileParagraph;
extern const QStringView serverParagraph;
extern const QStringView streamFromFileMaker;
extern const QStringView streamArgument;
extern const QStringView clipboardParagraph;
} // namespace picture_import

// Sentences kept apart in the source that share one line, one blank apart.
inline QString oneLine(std::initializer_list<QStringView> sentences)
{
    QString line;
    for (QStringView sentence : sentences) {
        if (!line.isEmpty())
            line += u' ';
        line += sentence;
    }
    return line;
}

} // namespace Descriptions
