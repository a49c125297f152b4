// The report grid's cell editors, limited as the column's title asks: the
// name to 15 characters, the nation to two digits, the ID tag to three.
#pragma once

#include <QStyledItemDelegate>

namespace scurran {

class ReportCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace scurran
