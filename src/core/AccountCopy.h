#pragma once

// A second record of what ties the save to its account: the tutorial's step, the registration and the credential.
// Each of these is one stored key, and losing any one of them would cost the player the account. There is a copy only
// for a registered player whose save the start does not wipe.
class AccountCopy {
public:
    // Follows what has just been saved.
    static void Update();
    // Puts back what is missing or cannot be right. A sound value always holds over the copy.
    static void RepairSave();

    // A credential that the back end refused once is kept aside, and the next start tries it again before it would
    // register anew: one refusal, from a proxy say, must not cost the player the account. A second refusal means
    // that the account is gone, and then the result is true: the player needs a new one at once.
    static bool HandleRefusal();
    // Before the load. Nothing happens unless a refused credential waits and no other account has taken its place.
    static void TakeBackRefused();
    // The back end has accepted the credential that the device holds. Once a trial is over, the copy follows at
    // once: a killed game must not find the account without its copy.
    static void HandleAcceptance();
    // The back end has handed over an account, whose credential replaces any that was kept aside.
    static void HandleReplacement();
};
