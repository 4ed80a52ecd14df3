#include "desktop/classic_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace korvel::desktop {

namespace {

// A standard icon of the source style, asked for when it is drawn or measured.
class DeferredStandardIcon final : public QIconEngine {
  public:
    DeferredStandardIcon(QStyle* source, QStyle::StandardPixmap which, const QWidget* widget)
        : source_(source), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("korvel-deferred-standard"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

  private:
    const QIcon& icon() {
        if (!loaded_) {
            loaded_ = true;
            // The source goes with the style that made this icon; an icon left over draws nothing.
            if (source_) icon_ = source_->standardIcon(which_, nullptr, widget_.data());
        }
        return icon_;
    }

    QPointer<QStyle> source_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    QIcon icon_;
    bool loaded_ = false;
};

class ClassicStyle final : public QProxyStyle {
  public:
    explicit ClassicStyle(QStyle* windows) : QProxyStyle(windows) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // An icon asked for with style options (a direction, a state) is made at once.
        if (option) return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredStandardIcon(baseStyle(), which, widget));
    }
};

} // namespace

QStyle* createClassicStyle() {
    QStyle* windows = QStyleFactory::create("Windows");
    return windows ? new ClassicStyle(windows) : nullptr;
}

} // namespace korvel::desktop
