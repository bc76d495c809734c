// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the serial component's port with its look for other programs holding the device made
// on Qt's thread pool, so that a machine with tens of thousands of processes does not hold up
// the window. A network port's whole connect (name lookup, TCP connect, RFC 2217 negotiation;
// up to 5 s for a server that does not answer) runs there the same way. The terminal's session
// and the wizard's upload and port tests open through it.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class TCom;

namespace terminal {

class PortOpener : public QObject {
    Q_OBJECT
public:
    // How long open() waits for the look before it lets the look finish in the background;
    // tests set 0 to see the background case.
    static inline int lookWaitMs = 200;
    // ... and for a network port's connect at most this (see NetLine).
    static constexpr int NetWaitMs = 50;
    // Tests only: runs on the look's thread before it looks (to hold it up as a crowded
    // machine would).
    static inline std::function<void()> lookStarting;

    enum class Result { Opened, Failed, Checking };

    explicit PortOpener(TCom& com, QObject* parent = nullptr);
    ~PortOpener() override;

    // Opens the port as the component is set up. Failed: the component says why. Checking:
    // the look (or connect) takes longer than lookWaitMs; finished() tells the outcome later,
    // and the component is not touched meanwhile. A look already under way is given up first.
    // `dtr` and `rts`, when given, are set by a network port's connect, off this thread (a
    // local port's are the caller's to set once it is open).
    Result open(std::optional<bool> dtr = std::nullopt, std::optional<bool> rts = std::nullopt);
    bool checking() const { return look_ != nullptr; }
    // Gives up a look under way: finished() does not come for it. A connect under way ends on
    // its thread within NetLine::StopSliceMs and closes again there.
    void cancel();

signals:
    // An open that was Checking ended: opened, or not (the component says why).
    void finished(bool opened);

private:
    struct Look;
    void lookDone(const std::shared_ptr<Look>& look);

    TCom& com_;
    std::shared_ptr<Look> look_; // the look under way
};

} // namespace terminal
