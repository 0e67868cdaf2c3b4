/*
 * Declares the new-location form; a caller sets Sluiten, may call prefill, runs it with exec, and
 * then reads LokID.
 */
#pragma once
#include "importer/NewLocation.h"
#include <QDialog>

class QCheckBox;
class QFormLayout;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zod {

class AppContext;

// A reduced location form that saves a new location with its sensors, zone and rights.
class FrmSubImportLokatie : public QDialog {
    Q_OBJECT
public:
    explicit FrmSubImportLokatie(AppContext& ctx, QWidget* parent = nullptr);

    void prefill(const QString& lokatie, const QString& plaats, const QString& naam, const QString& code);
    bool SaveData();

    // Empty until save or close_; then the new id, or "-1" when close_ finds no saved id.
    QString LokID;
    // When true, a successful save also reloads the settings and accepts; otherwise the form stays
    // open.
    bool Sluiten = false;

protected:
    void done(int result) override;
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* edit(const char* name, const QString& label);
    NewLocationInput collect() const;
    void save();
    void close_();

    AppContext& ctx_;
    bool changed_ = false;
    QLineEdit* id_ = nullptr;
    QHash<QString, QLineEdit*> edits_;
    QComboBox* sets_ = nullptr;
    QHash<QString, QCheckBox*> checks_;
    QRadioButton *modem_ = nullptr, *direct_ = nullptr, *gsm_ = nullptr, *lan_ = nullptr;
    QFormLayout* form_ = nullptr;
};

} // namespace zod
