// The header pane and the argument table of the function pages.
#include "reference_window/reference_window.h"

#include "content/signatures/header_wrap.h"
#include "content/signatures/signatures.h"

void wnReference::setUpFunctionHeader(const QString &name)
{
    txFunctionHeader->setScrollPosition(0);
    // The pane is set twice, the header and then its wrapped form: Qt lays
    // out only the wrapped one.
    const platform::TextArea::Batch layOutOnce(txFunctionHeader);
    const signatures::FunctionHeader *found = signatures::findFunctionHeader(name);
    txFunctionHeader->setText(found ? found->header.toString() : QString());
    txFunctionHeader->setText(auxBreakFunctionHeader(txFunctionHeader->text()));
}

QString wnReference::auxBreakFunctionHeader(const QString &header) const
{
    return signatures::breakFunctionHeader(header, mNeeds.maxCharsPerLine());
}

QString wnReference::auxCreateChars(const QString &text, qint64 count) const
{
    return signatures::createChars(text, count);
}

void wnReference::setUpArguments(const QString &name)
{
    // The rows are built in full, cells and alignment, before the table
    // takes them in one go.
    const platform::ListBox::Batch oneInsertion(lsArguments);
    const signatures::ArgumentTable *table = signatures::findArgumentTable(name);
    if (!table) {
        initArguments(0);
        return;
    }
    initArguments(qint64(table->rows.size()));
    qint64 row = 0;
    for (const signatures::ArgumentRow &argument : table->rows)
        storeArguments(row++, argument.name.toString(), argument.type.toString(), argument.range.toString(),
                       argument.defaultValue.toString(), argument.note.toString());
}

void wnReference::initArguments(qint64 rows)
{
    lsArguments->deleteAllRows();
    lsArguments->setScrollPosition(0);
    for (qint64 i = 0; i < rows; ++i) {
        lsArguments->addRow(QString());
        for (int column = 1; column <= 3; ++column)
            lsArguments->setCellAlignment(int(i), column, Qt::AlignHCenter);
    }
}

void wnReference::storeArguments(qint64 row, const QString &name, const QString &type, const QString &range,
                                 const QString &defaultValue, const QString &note)
{
    // A row that does not exist is left alone.
    if (row < 0 || row >= lsArguments->rowCount())
        return;
    const int r = int(row);
    lsArguments->setCell(r, 0, name);
    lsArguments->setCell(r, 1, type);
    lsArguments->setCell(r, 2, range);
    lsArguments->setCell(r, 3, defaultValue);
    lsArguments->setCell(r, 4, note);
}
