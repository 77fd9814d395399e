#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace framework {

/// The C++ side of a view. Its properties may all share `changed`; only those that change every frame need a signal
/// of their own. Have the container create it, so that what its actions throw is caught.
class ViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

Q_SIGNALS:
    void changed();

protected:
    template <class T>
    void Set(T& field, std::type_identity_t<T> value)
    {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT changed();
    }
};

}
