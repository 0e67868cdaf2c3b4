/*
 * Puts the current language's texts on a screen. SetScreenObject scans ctx.language.fields for
 * entries of the form's objectName. A CAPTION entry sets the window title. Every named child
 * widget or action takes its entries' texts: as column headers through setColumnHeader when its
 * name begins with LSV, and through setCaption otherwise. Either helper throws ScreenTextFault on
 * a control or column it cannot handle. That ends the whole pass, leaving the remaining controls
 * untouched, and is reported as fault 438. The busy pointer is on throughout.
 */
#include "app/screens/ScreenTexts.h"
#include "app/AppContext.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTreeWidget>
#include <stdexcept>

namespace zod {

namespace {

struct ScreenTextFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tree and table widgets set their own header items, and any other item view goes through its
// model's header data. An out-of-range column, or a view without a model, throws.
void setColumnHeader(QObject* control, int column, const QString& text)
{
    // Columns are counted from 1, as the field files number them.
    const int index = column - 1;
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        if (index < 0 || index >= tree->columnCount())
            throw ScreenTextFault("Invalid column index");
        tree->headerItem()->setText(index, text);
        return;
    }
    if (auto* table = qobject_cast<QTableWidget*>(control)) {
        if (index < 0 || index >= table->columnCount())
            throw ScreenTextFault("Invalid column index");
        // A table column has no header item until one is set, so one is created before its text is
        // set.
        if (!table->horizontalHeaderItem(index))
            table->setHorizontalHeaderItem(index, new QTableWidgetItem);
        table->horizontalHeaderItem(index)->setText(text);
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        QAbstractItemModel* model = view->model();
        if (!model || index < 0 || index >= model->columnCount())
            throw ScreenTextFault("Invalid column index");
        model->setHeaderData(index, Qt::Horizontal, text);
        return;
    }
    throw ScreenTextFault("Object doesn't support this property or method");
}

// Buttons and labels take the text as their text, while group boxes and menus take it as their
// title. Any other kind of object throws.
void setCaption(QObject* control, const QString& text)
{
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(text);
    else if (auto* a = qobject_cast<QAction*>(control))
        a->setText(text);
    else if (auto* m = qobject_cast<QMenu*>(control))
        m->setTitle(text);
    else
        throw ScreenTextFault("Object doesn't support this property or method");
}

} // namespace

void SetScreenObject(AppContext& ctx, QWidget* form)
{
    if (!form)
        return;
    ctx.ui.setBusy(true);
    const QString formName = form->objectName().toUpper();
    const auto& entries = ctx.language.fields;
    try {
        for (const FieldEntry& e : entries) {
            // Only the first CAPTION entry for the form is used.
            if (e.screen.toUpper() == formName && e.control.toUpper() == QLatin1String("CAPTION")) {
                form->setWindowTitle(e.text);
                break;
            }
        }
        // Controls and menu entries in creation order; later matching entries win.
        QList<QObject*> controls;
        // findChildren returns every descendant, not only direct children. Objects without a name,
        // and objects that are neither widgets nor actions, are skipped.
        for (QObject* o : form->findChildren<QObject*>())
            if (!o->objectName().isEmpty() && (o->isWidgetType() || qobject_cast<QAction*>(o)))
                controls << o;
        for (QObject* control : controls) {
            const QString name = control->objectName().toUpper();
            for (const FieldEntry& e : entries) {
                if (e.screen != formName || e.control.toUpper() != name)
                    continue;
                // Every matching entry is applied, so a list receives one header per entry, each
                // for its own column.
                if (name.startsWith(QLatin1String("LSV")))
                    setColumnHeader(control, e.column, e.text);
                else
                    setCaption(control, e.text);
            }
        }
    } catch (const ScreenTextFault& f) {
        // setBusy does not nest, so the pointer must also be turned off on this early return.
        ctx.ui.setBusy(false);
        ctx.errors.fault(438, QString::fromLatin1(f.what()), QStringLiteral("Module mLanguage"),
                         QStringLiteral("SetScreenObject"));
        return;
    }
    ctx.ui.setBusy(false);
}

} // namespace zod
