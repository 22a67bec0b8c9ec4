#pragma once

#include "ui/dialog/BaseDialog.h"

/// One of the finder's characters, large, with its pinyin and a word. It leads on to the character's cartoon
/// and stroke order, and steps through the other characters found.
class MsgHanzi : public BaseDialog {
public:
    /// Shows character `num` of `arr`. `noTonePy` is the syllable that was searched for, like "ba4".
    MsgHanzi(QStringList arr, int num, QString noTonePy);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

private:
    void release(const PointerEvent& e);
    void showWritePressed(bool pressed);
    void step(int by);
    void initHanziInfo();
    void addText(const QString& area, const QString& text, const TextFormat& format);
    void playVideo();
    void speak() const;

    QStringList _hanzi;
    int _num;
    QString _noTonePy;
    bool _hasVideo = false;
    Ref<Clip> _mc;
    Ref<Node> _texts;
};
