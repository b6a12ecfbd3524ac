#pragma once

#include "engine/scene/Object.h"

#include <QQmlEngine>
#include <QTranslator>

namespace zavvo {

/// While it exists, `qsTrId` answers from `Localization`, and its bindings follow each table that is loaded.
class Translations : public QTranslator {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Translations(QObject* parent = nullptr);

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* id, const char* disambiguation, int count) const override;

private:
    Object subscriber;
};

} // namespace zavvo
