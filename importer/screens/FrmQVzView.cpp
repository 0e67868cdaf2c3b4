/*
 * Builds a read-only viewer for one day file: the file name in a box at the top, the whole file
 * decoded as Windows-1252 in a monospace text area, and a Close button that accepts the dialog.
 * The caption and labels follow the context's language code, with English for any code other than
 * NL, DL, FR and IT. The file is read once in the constructor, so later changes to it are not
 * shown while the dialog is open.
 */
#include "importer/screens/FrmQVzView.h"
#include "app/AppContext.h"
#include "app/Cp1252.h"
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zod {

namespace {
struct Texts {
    QString caption, close, name;
};
// Texts are returned as caption, close button, file name label.
Texts textsFor(const QString& code)
{
    if (code == QLatin1String("NL"))
        return {QStringLiteral("Bekijk bestand"), QStringLiteral("Sluiten"), QStringLiteral("Bestandnaam:")};
    if (code == QLatin1String("DL"))
        return {QStringLiteral("Betrachten datenblock"), QStringLiteral("Schließen"), QStringLiteral("Dateiname:")};
    if (code == QLatin1String("FR"))
        return {QStringLiteral("Dossier de vue"), QStringLiteral("Fin"), QStringLiteral("Nom de fichier:")};
    if (code == QLatin1String("IT"))
        return {QStringLiteral("Lima di vista"), QStringLiteral("Fine"), QStringLiteral("Nome di schedario:")};
    return {QStringLiteral("View file"), QStringLiteral("Close"), QStringLiteral("Filename:")};
}
} // namespace

FrmQVzView::FrmQVzView(AppContext& ctx, const QString& path, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmQVzView"));
    const Texts t = textsFor(ctx.languageCode);
    setWindowTitle(t.caption);
    // Integer division places the viewer at 66,66.
    move(1000 / 15, 1000 / 15);
    auto* label = new QLabel(t.name, this);
    label->setObjectName(QStringLiteral("lblNaam"));
    // Only the file name is shown, without its folder.
    auto* name = new QLineEdit(QFileInfo(path).fileName(), this);
    name->setObjectName(QStringLiteral("txtNaam"));
    name->setReadOnly(true);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("txtText"));
    text->setReadOnly(true);
    text->setFont(QFont(QStringLiteral("Monospace")));
    // If the file cannot be opened the text area stays empty and no message is given.
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        text->setPlainText(cp1252::decode(f.readAll()));
    auto* close = new QPushButton(t.close, this);
    close->setObjectName(QStringLiteral("CmdSluiten"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(name, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(text, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(720, 520);
}

} // namespace zod
