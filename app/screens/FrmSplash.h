#pragma once
#include <QFrame>
#include <QTimer>

namespace zod {

// Borderless start picture; closes itself after three seconds, on a key or a click.
class FrmSplash : public QFrame {
    Q_OBJECT
public:
    FrmSplash(const QString& programName, const QString& version, const QString& linkVersion,
              const QString& logoPath, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QTimer timer_;
};

} // namespace zod
