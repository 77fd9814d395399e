#pragma once

#include "framework/stage/ViewModel.h"

namespace puzzle {

/// A name beside the grid: of a category, or of one of its elements.
class BoardTitle : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from a pool")
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    Q_PROPERTY(bool tinted MEMBER _tinted NOTIFY changed)
    /// Whether it reads from the bottom up.
    Q_PROPERTY(bool vertical MEMBER _vertical CONSTANT)

public:
    explicit BoardTitle(bool vertical) : _vertical(vertical) {}

    const QString& Text() const { return _text; }
    void SetText(QString text) { Set(_text, std::move(text)); }
    void Tint(bool tinted) { Set(_tinted, tinted); }

private:
    QString _text;
    bool _tinted = false;
    bool _vertical;
};

}
