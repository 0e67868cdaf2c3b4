/*
 * Declares the error-list window: a combo box of days, a hidden line edit that carries the chosen
 * day to showDay, and a table that shows that day's rows through a query model.
 */
#pragma once
#include <QWidget>

class QComboBox;
class QLineEdit;
class QSqlQueryModel;
class QTableView;

namespace zod {

class AppContext;

// The error log of one chosen day.
class FrmErrorLijst : public QWidget {
    Q_OBJECT
public:
    explicit FrmErrorLijst(AppContext& ctx, QWidget* parent = nullptr);

private:
    void fillDays();
    void showDay(const QString& day);

    AppContext& ctx_;
    QComboBox* days_ = nullptr;
    QLineEdit* day_ = nullptr;
    QTableView* list_ = nullptr;
    QSqlQueryModel* model_ = nullptr;
};

} // namespace zod
