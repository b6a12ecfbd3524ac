#include "ui/localization/Translations.h"

#include "ui/localization/Localization.h"

#include <QCoreApplication>

namespace zavvo {

Translations::Translations(QObject* parent) : QTranslator(parent) {
    QCoreApplication::installTranslator(this);
    Localization::loaded.Subscribe(&subscriber, [this] {
        if (QQmlEngine* engine = qmlEngine(this))
            engine->retranslate();
    });
}

QString Translations::translate(const char* context, const char* id, const char*, int) const {
    // Qt's own texts have a context, and are asked for on any thread.
    return context || !id ? QString() : Localized(id);
}

} // namespace zavvo
