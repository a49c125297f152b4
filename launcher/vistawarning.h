// "Directory Warning": the installation lies inside the program-files folder
// of a system that moves the files a program writes there.
#pragma once

#include <QDialog>

namespace setwick {

class TFormVistaDirectoryWarning : public QDialog {
    Q_OBJECT
  public:
    explicit TFormVistaDirectoryWarning(QWidget* parent = nullptr);
};

} // namespace setwick
