namespace {
constexpr int kStageBase = 2100000;
constexpr int kBadgeTag = 2100010;  // a node tag that happens to equal a text id
constexpr int kShown = 2100020;
constexpr int kBigCount = 2100030;  // no text holds it
}  // namespace

void Stage::Show() {
    // the stage number is only bounded by a count known at run time
    if (m_nStage < m_nOpen) m_pName->setString(GetStringData(kStageBase + m_nStage));
    m_pBadge->setTag(kBadgeTag);
    m_pTitle->setString(GetStringData(kShown));
    m_pTitle->setText("2100010 in a string is no literal");
    m_nCount = kBigCount;
}
