#pragma once
#include <QDialog>

namespace zod {

class AppContext;

// Shows a day file's text, read only.
class FrmQVzView : public QDialog {
    Q_OBJECT
public:
    FrmQVzView(AppContext& ctx, const QString& path, QWidget* parent = nullptr);
};

} // namespace zod
