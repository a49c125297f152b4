/*
 * Shows a text grid in Qt table views by asking the cell function for each text, so it keeps no
 * copy. Table row r is grid row r + 1, because grid row 0 supplies the column headers.
 */
#include "costcalc/gridmodel.h"

namespace tallyon {

GridModel::GridModel(int rows, int columns, std::function<const std::string&(int, int)> cell,
                     QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns), cell_(std::move(cell)) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no children, as the table is flat.
    return parent.isValid() ? 0 : rows_ - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return QString::fromStdString(cell_(index.row() + 1, index.column()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return QString::fromStdString(cell_(0, section));
    return section + 1;
}

void GridModel::Refresh() {
    // A reset makes attached views read everything again and drops their current row.
    beginResetModel();
    endResetModel();
}

} // namespace tallyon
