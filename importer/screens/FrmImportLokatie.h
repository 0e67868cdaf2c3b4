#pragma once
#include "importer/LocationResolver.h"
#include <QDialog>
#include <QHash>

class QTreeWidget;
class QLineEdit;

namespace zod {

class AppContext;

// Lets the user pick the location of a day file that matched none, or make a new one.
class FrmImportLokatie : public QDialog {
    Q_OBJECT
public:
    FrmImportLokatie(AppContext& ctx, const ChooserRequest& request, QWidget* parent = nullptr);

    QString sResult = QStringLiteral("-1");

protected:
    void showEvent(QShowEvent* e) override;

private:
    void sortBy(int column);
    void select();
    void newLocation();

    AppContext& ctx_;
    ChooserRequest request_;
    QTreeWidget* list_ = nullptr;
    QLineEdit *code_ = nullptr, *name_ = nullptr, *place_ = nullptr;
    QHash<int, bool> descending_;
};

// The dialogs of the import's location lookup.
class WidgetLocationChooser : public LocationChooser {
public:
    long long choose(AppContext& ctx, const ChooserRequest& request) override;
};

} // namespace zod
