import Pondrel.Shell

AdvertNoticeView {
    icon: "video"
    terms: "no_ads"
}
