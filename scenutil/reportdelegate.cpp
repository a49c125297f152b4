/*
 * Takes the stock editor for a report cell and narrows what can be typed, using the limits the
 * core gives for the column's title rather than its position.
 */
#include "scenutil/reportdelegate.h"

#include "scenutil/core/reportsave.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace scurran {

QWidget* ReportCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return editor;
    const QString title = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    const CellLimit limit = CellLimitOfColumn(title.toStdString());
    if (limit.maxLength > 0) line->setMaxLength(limit.maxLength);
    // The pattern also matches empty text, so a cell can be cleared; line owns the validator.
    if (limit.digitsOnly)
        line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
    return editor;
}

} // namespace scurran
