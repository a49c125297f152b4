// The modal pick list: one list of numbered entries, OK and Cancel.
#pragma once

#include "oobeditor/core/picklist.h"

#include <QDialog>

class QListWidget;

namespace rosterix {

class TPickForm : public QDialog {
    Q_OBJECT
  public:
    explicit TPickForm(QWidget* parent = nullptr);
    // Refills the list and selects entry 0.
    void Fill(const PickList& list);
    // Shows the list modally: the index chosen, or kPickCancelled.
    int ShowPickList(const PickList& list);
    QListWidget* ListBox() const { return listBox1_; }

  private:
    QListWidget* listBox1_;
};

} // namespace rosterix
