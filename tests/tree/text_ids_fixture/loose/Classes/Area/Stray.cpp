namespace {
// the same number as a text Loose.cpp shows, but here a node tag: a text id taken in one file covers no other
constexpr int kStrayTag = 2100020;
}  // namespace

void Stray::Mark() {
    m_pIcon->setTag(kStrayTag);
}
