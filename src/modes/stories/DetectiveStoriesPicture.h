#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace modes {

class DetectiveStoriesParams;

/// One picture of the current event as it stands, for `StoryPicture.qml`. Its parts go row by row from the top left.
struct DetectiveStoriesPicture {
    Q_GADGET
    QML_VALUE_TYPE(detectiveStoriesPicture)
    Q_PROPERTY(QString art MEMBER Art)
    Q_PROPERTY(QString titleTerm MEMBER TitleTerm)
    Q_PROPERTY(QString descriptionTerm MEMBER DescriptionTerm)
    Q_PROPERTY(int columns MEMBER Columns)
    Q_PROPERTY(int rows MEMBER Rows)
    Q_PROPERTY(int parts MEMBER Parts)
    Q_PROPERTY(int opened MEMBER Opened)
    Q_PROPERTY(bool complete READ IsComplete)
    Q_PROPERTY(QString rewardIcon MEMBER RewardIcon)
    Q_PROPERTY(int rewardAmount MEMBER RewardAmount)

public:
    static DetectiveStoriesPicture Of(const DetectiveStoriesParams& params, int index);

    bool IsComplete() const { return Parts > 0 && Opened >= Parts; }
    bool operator==(const DetectiveStoriesPicture&) const = default;

    QString Art;
    QString TitleTerm;
    QString DescriptionTerm;
    int Columns = 3;
    int Rows = 3;
    int Parts = 0;
    int Opened = 0;  ///< Negative while an earlier picture is unfinished.
    QString RewardIcon;
    int RewardAmount = 0;
};

}
