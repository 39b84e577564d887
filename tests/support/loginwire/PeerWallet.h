#pragma once
// The account's balances as the local game peer keeps them between requests: what a purchase costs and a match
// pays comes off and goes onto these, and every reply that carries totals reads them. Thread-safe (the server
// answers on its own thread).

#include <mutex>

#include "ClubWire.h"

namespace loginwire {

class PeerWallet {
public:
    explicit PeerWallet(const tagUserWire& user)
        : m_dia(user.dia), m_gp(user.gp), m_balls(user.ball_all), m_tickets(user.ticket), m_slp(user.slp) {
        for (int i = 0; i < 4; ++i) m_contracts[i] = user.contracts[i];
    }

    struct Totals {
        int dia, gp, balls;
    };
    Totals totals() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {m_dia, m_gp, m_balls};
    }
    // Takes a price in diamonds (kind 0) or GP (kind 1); false, and nothing taken, when the balance is short or the
    // kind is another.
    bool pay(int kind, int price) {
        std::lock_guard<std::mutex> lock(m_mutex);
        int* balance = kind == 0 ? &m_dia : (kind == 1 ? &m_gp : nullptr);
        if (!balance || price < 0 || *balance < price) return false;
        *balance -= price;
        return true;
    }
    void addGp(int gp) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gp += gp;
    }
    void addDia(int dia) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dia += dia;
    }
    // TOTO tickets: a bet takes them (false, nothing taken, when short), a win or a cancel gives them back.
    int tickets() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_tickets;
    }
    bool spendTickets(int n) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (n <= 0 || m_tickets < n) return false;
        m_tickets -= n;
        return true;
    }
    void addTickets(int n) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tickets += n;
    }
    void addBalls(int n) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_balls += n;
    }
    // Legend-match points and the four contracts (low, middle, high, special), as gifts bring them.
    int slp() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_slp;
    }
    void addSlp(int n) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_slp += n;
    }
    int contract(int i) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return i >= 0 && i < 4 ? m_contracts[i] : 0;
    }
    void addContract(int i, int n) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (i >= 0 && i < 4) m_contracts[i] += n;
    }
    // One ball for a match; false when none is left.
    bool spendBall() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_balls <= 0) return false;
        --m_balls;
        return true;
    }

private:
    mutable std::mutex m_mutex;
    int m_dia, m_gp, m_balls, m_tickets, m_slp;
    int m_contracts[4];
};

}  // namespace loginwire
