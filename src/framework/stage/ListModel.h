#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>

#include <vector>

namespace framework {

/// Rows for a Repeater or ListView. `Row` is a comparable Q_GADGET, and each of its properties is a role.
/// Expose it to QML as a `QAbstractItemModel*`.
template <class Row>
class ListModel final : public QAbstractListModel {
public:
    const std::vector<Row>& Rows() const { return _rows; }

    /// Delegates are kept and told what changed, so that they can animate it.
    void Assign(std::vector<Row> rows)
    {
        const int before = rowCount({});
        const int after = static_cast<int>(rows.size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            _rows.erase(_rows.begin() + after, _rows.end());
            endRemoveRows();
        }
        for (int row = 0; row < std::min(before, after); ++row)
            SetRow(row, std::move(rows[row]));
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            _rows.insert(_rows.end(), rows.begin() + before, rows.end());
            endInsertRows();
        }
    }

    void SetRow(int row, Row value)
    {
        if (_rows.at(row) == value)
            return;
        _rows[row] = std::move(value);
        Q_EMIT dataChanged(index(row), index(row));
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.row() < 0 || index.row() >= rowCount({}) || role < Qt::UserRole)
            return {};
        return Row::staticMetaObject.property(role - Qt::UserRole).readOnGadget(&_rows[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int property = 0; property < Row::staticMetaObject.propertyCount(); ++property)
            names.insert(Qt::UserRole + property, Row::staticMetaObject.property(property).name());
        return names;
    }

private:
    std::vector<Row> _rows;
};

}
