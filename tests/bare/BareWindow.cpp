// The yardstick of the launch: the least a Qt program does to show one picture in a window.
//
//   drov-bare-window PICTURE
//
// Says "first picture" on the error stream once it has painted, as the app's trace does.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>
#include <utility>

namespace {

class PictureWindow final : public QRasterWindow {
public:
    explicit PictureWindow(QImage picture) : _picture(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(QRect(QPoint(), size()), _picture);
        if (std::exchange(_isFirstPicture, false))
            std::fprintf(stderr, "first picture\n");
    }

private:
    QImage _picture;
    bool _isFirstPicture = true;
};

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    PictureWindow window(QImage(application.arguments().value(1)));
    window.resize(1280, 720);
    window.show();
    return QGuiApplication::exec();
}
