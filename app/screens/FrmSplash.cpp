/*
 * Frameless start picture. The constructor lays out the product name over a black offset copy as a
 * shadow, the logo when its file loads, the two version lines and a fixed text block. It then
 * centres the frame on its screen and starts a single-shot three-second timer that closes it. A
 * key or mouse press closes it sooner. Closing does not delete the frame, so its owner decides
 * when it goes.
 */
#include "app/screens/FrmSplash.h"
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace zod {

namespace {
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

FrmSplash::FrmSplash(const QString& programName, const QString& version, const QString& linkVersion,
                     const QString& logoPath, QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    setAutoFillBackground(true);
    // With delete-on-close off, close only hides the frame, and the owner must delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A dark ground, so the white name over its black shadow stands out.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x2b, 0x4a, 0x6f));
    p.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);

    // The product name in white laid over a black copy, as a shadow.
    auto* nameBox = new QWidget(this);
    nameBox->setMinimumHeight(48);
    QFont big = font();
    big.setPointSize(26);
    big.setBold(true);
    auto* shadow = label(nameBox, "lblProductNameShadow", programName);
    shadow->setFont(big);
    shadow->setStyleSheet(QStringLiteral("color: black;"));
    // The shadow sits 3 pixels right and down. It is created first, so it lies beneath the white
    // name, which is created later at the same origin.
    shadow->move(3, 3);
    auto* name = label(nameBox, "lblProductName", programName);
    name->setFont(big);
    name->setStyleSheet(QStringLiteral("color: white;"));
    name->move(0, 0);
    shadow->adjustSize();
    name->adjustSize();
    // The two labels are placed with move and are outside any layout, so the box needs an explicit
    // minimum size. Its width adds 6 pixels to the name's width.
    nameBox->setMinimumWidth(name->width() + 6);
    layout->addWidget(nameBox);

    QPixmap logo(logoPath);
    // A missing or unreadable logo file leaves the picture out instead of adding an empty label.
    if (!logo.isNull()) {
        auto* pic = label(this, "imgLogo", QString());
        pic->setPixmap(logo.scaledToHeight(96, Qt::SmoothTransformation));
        layout->addWidget(pic);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(label(this, "lblVersionCaption", QStringLiteral("Application Version:")), 0, 0);
    grid->addWidget(label(this, "lblVersion", version), 0, 1);
    grid->addWidget(label(this, "lblDllCaption", QStringLiteral("DLL Version:")), 1, 0);
    grid->addWidget(label(this, "lblDllVersion", linkVersion), 1, 1);
    layout->addLayout(grid);

    layout->addWidget(label(this, "lblCompany",
                            QStringLiteral("ZODerira people counting\nBack-office and logger communication\n"
                                           "support@zoderira.example")));
    adjustSize();
    // adjustSize has already fixed the size, so centring uses the final rectangle within the
    // screen's available area.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    timer_.setSingleShot(true);
    timer_.setInterval(3000);
    connect(&timer_, &QTimer::timeout, this, &QWidget::close);
    timer_.start();
}

void FrmSplash::keyPressEvent(QKeyEvent*)
{
    close();
}

void FrmSplash::mousePressEvent(QMouseEvent*)
{
    close();
}

} // namespace zod
