// A read-only table model over one of the calculator's grids: row 0 of the
// grid is the header, the other rows are the table's rows.
#pragma once

#include <QAbstractTableModel>

#include <array>
#include <functional>
#include <string>

namespace tallyon {

class GridModel : public QAbstractTableModel {
  public:
    // `cell` (grid row, column) gives a cell's text; `rows` counts the grid's
    // rows including the header.
    GridModel(int rows, int columns, std::function<const std::string&(int, int)> cell,
              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid changed as a whole.
    void Refresh();

  private:
    int rows_, columns_;
    std::function<const std::string&(int, int)> cell_;
};

} // namespace tallyon
