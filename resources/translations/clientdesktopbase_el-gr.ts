<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Πληροφορίες για το %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Έκδοση %1 (δόμηση %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Δημιουργήθηκε με αυτές τις βιβλιοθήκες, καθεμία με τη δική της άδεια:</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Υποστήριξη: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Συμμετέχοντες</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (εσείς, παρουσιάζετε)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (εσείς)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (παρουσιάζει)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Πρόσκληση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Παρακολούθηση της μετάδοσης;</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Αυτό το αναγνωριστικό συνεδρίας ανήκει σε μετάδοση. Άνοιγμα στο πρόγραμμα περιήγησης;</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Άνοιγμα μετάδοσης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (προεπιλογή)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>Η συσκευή %1 δεν υπάρχει πια· τώρα χρησιμοποιείται η %2.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>καμία συσκευή</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Ηχείο</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Δεν βρέθηκε κάμερα</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Διακοπή προεπισκόπησης κάμερας</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Προεπισκόπηση κάμερας</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Σύνδεση με Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Σας προσκαλούν να παρουσιάσετε</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Παρουσίαση</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Όχι τώρα</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>Η σύσκεψη είναι πλήρης. Ζητήστε από τον παρουσιαστή να ελευθερώσει μια θέση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Το PIN είναι λάθος. Εισαγάγετε το PIN που εμφανίζεται στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Είστε ήδη σε αυτή τη σύσκεψη από άλλο παράθυρο.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Αυτή η αίθουσα δεν επιτρέπει τη σύνδεση εκπαιδευτικών.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>Η οθόνη της αίθουσας δεν είναι έτοιμη. Περιμένετε λίγο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση. Ελέγξτε το δίκτυο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>Η οθόνη της αίθουσας δεν είναι προσβάσιμη. Ελέγξτε ότι είστε στο ίδιο δίκτυο.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Καμία αίθουσα δεν έχει αυτό το αναγνωριστικό συνεδρίας. Ελέγξτε τον αριθμό στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Αυτή η οθόνη είναι πολύ παλιά για σύνδεση εκπαιδευτικών.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Αυτή την αίθουσα τη διαχειρίζεται συντονιστής· οι εκπαιδευτικοί δεν μπορούν να συνδεθούν τώρα.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>Η αίθουσα αναμονής δεν είναι διαθέσιμη. Δοκιμάστε αργότερα.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>Η οθόνη της αίθουσας δεν απάντησε εγκαίρως. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Η συμμετοχή απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Συμμετοχή σε αίθουσα</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Αναγνωριστικό συνεδρίας</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Συμμετοχή…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>Η κλήση με την οθόνη της αίθουσας διακόπηκε και αποχωρήσατε από τη σύσκεψη. Συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>Η οθόνη της αίθουσας δεν απάντησε. Ελέγξτε ότι είναι αναμμένη και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>Η οθόνη της αίθουσας δεν δέχτηκε την κλήση. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>Η σύνδεση με την οθόνη της αίθουσας χάθηκε. Συνδεθείτε ξανά όταν αποκατασταθεί.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Επανασύνδεση</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>Η οθόνη της αίθουσας %1 δείχνει νέα ταυτότητα. Αποθηκευμένη: %2. Τώρα: %3. Ξεχάστε την παλιά και συνδεθείτε μόνο αν εμπιστεύεστε αυτή την οθόνη.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Ξεχάστε και συνδεθείτε</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Αφαιρεθήκατε από την αίθουσα αναμονής της σύσκεψης.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Αποχωρήσατε από την αίθουσα αναμονής, αλλά η υπηρεσία συσκέψεων δεν το επιβεβαίωσε.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>Αναμονή για είσοδο</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Βρίσκεστε στην αίθουσα αναμονής της σύσκεψης (χωράει %n άτομο). Η σύσκεψη θα ξεκινήσει εδώ μόλις σας επιτραπεί η είσοδος.</numerusform>
            <numerusform>Βρίσκεστε στην αίθουσα αναμονής της σύσκεψης (χωράει %n άτομα). Η σύσκεψη θα ξεκινήσει εδώ μόλις σας επιτραπεί η είσοδος.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Βρίσκεστε στην αίθουσα αναμονής της σύσκεψης. Η σύσκεψη θα ξεκινήσει εδώ μόλις σας επιτραπεί η είσοδος.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Αποχώρηση</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Παρουσιάζετε</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Είστε στην αίθουσα</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Η οθόνη σας εμφανίζεται στην αίθουσα</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Κανείς δεν παρουσιάζει</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Κοινοποίηση</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Κοινόχρηστα στοιχεία</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Αποχώρηση</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Σχεδίαση στην οθόνη</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Έλεγχος της οθόνης της αίθουσας</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>Η οθόνη της αίθουσας δεν σας επέτρεψε να παρουσιάσετε</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>Αναμονή για απάντηση από την οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Η οθόνη σας είναι σε παύση</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Μικρόφωνο: ενεργό</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Μικρόφωνο: ανενεργό</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Κάμερα: ενεργή</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Κάμερα: ανενεργή</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Πένα</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Μαρκαδόρος</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Σχεδίαση στην οθόνη</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Εργαλεία σχεδίασης</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Εισαγάγετε το PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Εισαγάγετε το PIN που εμφανίζεται στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Το PIN είναι λάθος. Εισαγάγετε το PIN που εμφανίζεται στην οθόνη της αίθουσας.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Τέλος παρουσίασης</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Ήχος υπολογιστή: ενεργός</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Ήχος υπολογιστή: ανενεργός</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Ο διακομιστής μεσολάβησης εφαρμόστηκε: η δοκιμή σύνδεσης μέσω αυτού πέτυχε.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Ο διακομιστής μεσολάβησης δεν εφαρμόστηκε: συμπληρώστε τη διεύθυνση και τη θύρα του.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Ο διακομιστής μεσολάβησης δεν εφαρμόστηκε: δεν είναι δυνατή η λήψη του σεναρίου ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Ο διακομιστής μεσολάβησης δεν εφαρμόστηκε: το σενάριο ρυθμίσεων δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Ο διακομιστής μεσολάβησης δεν εφαρμόστηκε: ζητά όνομα χρήστη και κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Ο διακομιστής μεσολάβησης δεν εφαρμόστηκε: απέρριψε το όνομα χρήστη και τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Ο διακομιστής μεσολάβησης δεν εφαρμόστηκε: η δοκιμή σύνδεσης μέσω αυτού απέτυχε. Ελέγξτε τη διεύθυνση και τη θύρα.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Διακομιστής μεσολάβησης</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>Διακομιστής μεσολάβησης HTTP</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Διακομιστής μεσολάβησης SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Αυτόματη ρύθμιση (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Διακομιστής μεσολάβησης συστήματος</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Διεύθυνση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Διεύθυνση σεναρίου ρύθμισης</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Εφαρμογή διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Δοκιμή του διακομιστή μεσολάβησης…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>Η οθόνη της αίθουσας αρνήθηκε τον έλεγχο.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>Η οθόνη της αίθουσας τερμάτισε τον έλεγχο.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Ο έλεγχος σταμάτησε.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Ο έλεγχος σταμάτησε λόγω προβλήματος.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>Η οθόνη της αίθουσας αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Τέλος ελέγχου</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Απομακρυσμένος έλεγχος της οθόνης της αίθουσας</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>Η αίθουσα μπορεί να ελέγχει αυτόν τον υπολογιστή</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>πάνω αριστερά</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>πάνω δεξιά</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>κάτω αριστερά</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>κάτω δεξιά</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <source>top</source>
        <translation>πάνω</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>κάτω</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>κέντρο</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Οθόνη %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Οθόνη %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Οθόνες αιθουσών</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Δεν έχει αποθηκευτεί ακόμη καμία οθόνη αίθουσας.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (αναγνωριστικό συνεδρίας %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Αναγνωριστικό συνεδρίας %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Ξεχάστε το %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Κοινοποίηση</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Να επιτρέπεται στην οθόνη της αίθουσας να ελέγχει αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Ομαλό βίντεο (περισσότερα καρέ ανά δευτερόλεπτο)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Μέγιστο μέγεθος βίντεο</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Οθόνες αιθουσών</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Λογαριασμός Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Συνδεδεμένος ως %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Σύνδεση με Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Οθόνες αιθουσών…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 καρέ ανά δευτερόλεπτο όπου το υποστηρίζει η οθόνη της αίθουσας, αλλιώς 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>Το βίντεο αποστέλλεται με %1 καρέ ανά δευτερόλεπτο: αυτή η οθόνη αίθουσας δεν υποστηρίζει ομαλό βίντεο</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>Το βίντεο αποστέλλεται με %1 καρέ ανά δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Μικρόφωνο, ηχείο και κάμερα…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Κοινόχρηστα στοιχεία</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Κοινοποίηση αρχείου</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Λήψη στιγμιότυπου οθόνης</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Ένα άλλο αρχείο αποστέλλεται ακόμη. Περιμένετε να φτάσει και μετά κοινοποιήστε αυτό.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για κοινοποίηση.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>Δεν ήταν δυνατή η κοινοποίηση του στοιχείου.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Μόνο διευθύνσεις ιστού μπορούν να κοινοποιηθούν ως σύνδεσμοι.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (λήψη…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα αυτού του συνδέσμου.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Δεν έχει κοινοποιηθεί τίποτα ακόμη. Κοινοποιήστε ένα αρχείο ή έναν σύνδεσμο σε όλους στην αίθουσα.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Αποστολή %1: %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Διεύθυνση ιστού για κοινοποίηση</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Κοινοποίηση συνδέσμου</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Επιλέξτε τι θα κοινοποιήσετε</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Οθόνες</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Παράθυρα</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Κοινοποίηση ήχου υπολογιστή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Παρουσίαση</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Σύνδεση: %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Κοινοποίηση οθόνης: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>δεν ξεκίνησε</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>σύνδεση</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>συνδέθηκε</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>αποσύνδεση</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>στη σύσκεψη</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>απέτυχε</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>έκλεισε</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>άγνωστη</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Ήχος υπολογιστή</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Προωθημένη οθόνη</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Προωθημένη κάμερα</translation>
    </message>
    <message>
        <source>video</source>
        <translation>βίντεο</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>ήχος</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, αποστολή)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, λήψη)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>καμία</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Δεν υπάρχουν ακόμη στοιχεία από την κλήση.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Κανάλια</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Δεν ήταν δυνατή η λήψη της ενημέρωσης. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Λήψη της ενημέρωσης…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Η έκδοση %1 είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Εγκατάσταση ενημέρωσης</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Αυτή είναι η νεότερη έκδοση.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Η υπηρεσία ενημερώσεων δεν είναι προσβάσιμη. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>Η έκδοση %1 είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Λήψη της ενημέρωσης…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>Δεν ήταν δυνατή η λήψη της ενημέρωσης. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>Η ενημέρωση λήφθηκε· το πρόγραμμα εγκατάστασης ξεκινά τώρα.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Έκδοση %1 (δόμηση %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>Πληροφορίες…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Εγκατάσταση ενημέρωσης %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Προσθήκη εικόνας</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Προσθήκη εγγράφου</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Εξαγωγή ως PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Εξαγωγή ως PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Αποθηκεύτηκε στο %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Η εξαγωγή απέτυχε</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Δεν ήταν δυνατή η προσθήκη της εικόνας</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Πένα</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Νέα σελίδα</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Επαναφόρτωση σελίδας</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Στιγμιότυπο επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
</TS>
