<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Made with these libraries, each under its own licence:</source>
        <translation>Réalisé avec ces bibliothèques, chacune sous sa propre licence :</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Assistance : %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AttendeeList</name>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>%1 (you, presenting)</source>
        <translation>%1 (vous, en présentation)</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>%1 (presenting)</source>
        <translation>%1 (en présentation)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>BroadcastOffer</name>
    <message>
        <source>Watch the broadcast?</source>
        <translation>Regarder la diffusion ?</translation>
    </message>
    <message>
        <source>This session id belongs to a broadcast. Open it in your browser?</source>
        <translation>Cet identifiant de session correspond à une diffusion. L’ouvrir dans votre navigateur ?</translation>
    </message>
    <message>
        <source>Open broadcast</source>
        <translation>Ouvrir la diffusion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeviceBox</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>%1 is no longer there; %2 is used now.</source>
        <translation>%1 n’est plus disponible ; %2 est maintenant utilisé.</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>aucun appareil</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>Stop the camera preview</source>
        <translation>Arrêter l’aperçu de la caméra</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Aperçu de la caméra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>InvitationPrompt</name>
    <message>
        <source>You are invited to present</source>
        <translation>Vous êtes invité à présenter</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>The meeting is full. Ask the presenter to let someone leave, then try again.</source>
        <translation>La réunion est complète. Demandez au présentateur de libérer une place, puis réessayez.</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Le code PIN est incorrect. Saisissez le code PIN affiché sur l’écran de la salle.</translation>
    </message>
    <message>
        <source>You are already in this meeting from another window.</source>
        <translation>Vous êtes déjà dans cette réunion depuis une autre fenêtre.</translation>
    </message>
    <message>
        <source>This room does not accept teachers signing in.</source>
        <translation>Cette salle n’accepte pas la connexion des enseignants.</translation>
    </message>
    <message>
        <source>The room display is not ready. Wait a moment, then try again.</source>
        <translation>L’écran de la salle n’est pas prêt. Patientez un instant, puis réessayez.</translation>
    </message>
    <message>
        <source>The connection could not be set up. Check your network, then try again.</source>
        <translation>La connexion n’a pas pu être établie. Vérifiez votre réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>The room display cannot be reached. Check that you are on the same network.</source>
        <translation>L’écran de la salle est injoignable. Vérifiez que vous êtes sur le même réseau.</translation>
    </message>
    <message>
        <source>No room has this session id. Check the number on the room display.</source>
        <translation>Aucune salle n’a cet identifiant de session. Vérifiez le numéro affiché sur l’écran de la salle.</translation>
    </message>
    <message>
        <source>This room display is too old for teachers signing in.</source>
        <translation>Cet écran de salle est trop ancien pour la connexion des enseignants.</translation>
    </message>
    <message>
        <source>A moderator runs this room; teachers cannot sign in now.</source>
        <translation>Un modérateur gère cette salle ; les enseignants ne peuvent pas se connecter pour l’instant.</translation>
    </message>
    <message>
        <source>The waiting room is not available. Try again later.</source>
        <translation>La salle d’attente n’est pas disponible. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The room display did not answer in time. Try again.</source>
        <translation>L’écran de la salle n’a pas répondu à temps. Réessayez.</translation>
    </message>
    <message>
        <source>Joining failed. Try again.</source>
        <translation>Échec de la connexion. Réessayez.</translation>
    </message>
    <message>
        <source>Join a room</source>
        <translation>Rejoindre une salle</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Session id</source>
        <translation>Identifiant de session</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The call to the room display broke down and you left the meeting. Join again.</source>
        <translation>L’appel avec l’écran de la salle a été interrompu et vous avez quitté la réunion. Rejoignez-la à nouveau.</translation>
    </message>
    <message>
        <source>The room display did not answer. Check that it is on, then try again.</source>
        <translation>L’écran de la salle n’a pas répondu. Vérifiez qu’il est allumé, puis réessayez.</translation>
    </message>
    <message>
        <source>The room display did not take the call. Try again.</source>
        <translation>L’écran de la salle n’a pas pris l’appel. Réessayez.</translation>
    </message>
    <message>
        <source>The connection to the room display was lost. Rejoin when it is back.</source>
        <translation>La connexion à l’écran de la salle a été perdue. Rejoignez-la quand elle sera rétablie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Rejoindre à nouveau</translation>
    </message>
    <message>
        <source>The room display %1 shows a new identity. Remembered: %2. Now: %3. Forget the old one and join only if you trust this room display.</source>
        <translation>L’écran de la salle %1 présente une nouvelle identité. Mémorisée : %2. Maintenant : %3. Oubliez l’ancienne et rejoignez seulement si vous faites confiance à cet écran.</translation>
    </message>
    <message>
        <source>Forget and join</source>
        <translation>Oublier et rejoindre</translation>
    </message>
    <message>
        <source>You were taken out of the meeting&apos;s waiting room.</source>
        <translation>Vous avez été retiré de la salle d’attente de la réunion.</translation>
    </message>
    <message>
        <source>You left the waiting room, but the meeting service did not confirm it.</source>
        <translation>Vous avez quitté la salle d’attente, mais le service de réunion ne l’a pas confirmé.</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Waiting to be let in</source>
        <translation>En attente d’admission</translation>
    </message>
    <message numerus="yes">
        <source>You are in the meeting&apos;s waiting room (room for %n people). The meeting starts here as soon as you are let in.</source>
        <translation>
            <numerusform>Vous êtes dans la salle d’attente de la réunion (place pour %n personne). La réunion commencera ici dès que vous serez admis.</numerusform>
            <numerusform>Vous êtes dans la salle d’attente de la réunion (place pour %n personnes). La réunion commencera ici dès que vous serez admis.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are in the meeting&apos;s waiting room. The meeting starts here as soon as you are let in.</source>
        <translation>Vous êtes dans la salle d’attente de la réunion. La réunion commencera ici dès que vous serez admis.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MeetingView</name>
    <message>
        <source>You are presenting</source>
        <translation>Vous présentez</translation>
    </message>
    <message>
        <source>You are in the room</source>
        <translation>Vous êtes dans la salle</translation>
    </message>
    <message>
        <source>Your screen is shown in the room</source>
        <translation>Votre écran est affiché dans la salle</translation>
    </message>
    <message>
        <source>Nobody is presenting</source>
        <translation>Personne ne présente</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Éléments partagés</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Dessiner sur l’écran</translation>
    </message>
    <message>
        <source>Control the room display</source>
        <translation>Contrôler l’écran de la salle</translation>
    </message>
    <message>
        <source>The room display did not let you present</source>
        <translation>L’écran de la salle ne vous a pas laissé présenter</translation>
    </message>
    <message>
        <source>Waiting for the room display to answer</source>
        <translation>En attente de la réponse de l’écran de la salle</translation>
    </message>
    <message>
        <source>Your screen is paused</source>
        <translation>Votre écran est en pause</translation>
    </message>
    <message>
        <source>Microphone: on</source>
        <translation>Micro : activé</translation>
    </message>
    <message>
        <source>Microphone: off</source>
        <translation>Micro : désactivé</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Camera: on</source>
        <translation>Caméra : activée</translation>
    </message>
    <message>
        <source>Camera: off</source>
        <translation>Caméra : désactivée</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
</context>
<context>
    <name>PenOverlay</name>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Draw on screen</source>
        <translation>Dessiner sur l’écran</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>Outils de dessin</translation>
    </message>
</context>
<context>
    <name>PinPrompt</name>
    <message>
        <source>Enter the PIN</source>
        <translation>Saisir le code PIN</translation>
    </message>
    <message>
        <source>Type the PIN shown on the room display.</source>
        <translation>Saisissez le code PIN affiché sur l’écran de la salle.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The PIN is wrong. Type the PIN shown on the room display.</source>
        <translation>Le code PIN est incorrect. Saisissez le code PIN affiché sur l’écran de la salle.</translation>
    </message>
</context>
<context>
    <name>PresentingToolbar</name>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Arrêter la présentation</translation>
    </message>
    <message>
        <source>Computer sound: on</source>
        <translation>Son de l’ordinateur : activé</translation>
    </message>
    <message>
        <source>Computer sound: off</source>
        <translation>Son de l’ordinateur : désactivé</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy applied: the connection test through it passed.</source>
        <translation>Proxy appliqué : le test de connexion à travers lui a réussi.</translation>
    </message>
    <message>
        <source>Proxy not applied: fill in its address and port.</source>
        <translation>Proxy non appliqué : indiquez son adresse et son port.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script cannot be downloaded.</source>
        <translation>Proxy non appliqué : le script de configuration ne peut pas être téléchargé.</translation>
    </message>
    <message>
        <source>Proxy not applied: the configuration script is not valid.</source>
        <translation>Proxy non appliqué : le script de configuration n’est pas valide.</translation>
    </message>
    <message>
        <source>Proxy not applied: it asks for a user name and password.</source>
        <translation>Proxy non appliqué : il demande un nom d’utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>Proxy not applied: it refused the user name and password.</source>
        <translation>Proxy non appliqué : il a refusé le nom d’utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>Proxy not applied: the connection test through it failed. Check the address and port.</source>
        <translation>Proxy non appliqué : le test de connexion à travers lui a échoué. Vérifiez l’adresse et le port.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>HTTP proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>SOCKS 5 proxy</source>
        <translation>Proxy SOCKS 5</translation>
    </message>
    <message>
        <source>Automatic configuration (PAC)</source>
        <translation>Configuration automatique (PAC)</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Proxy du système</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Configuration script address</source>
        <translation>Adresse du script de configuration</translation>
    </message>
    <message>
        <source>Apply proxy</source>
        <translation>Appliquer le proxy</translation>
    </message>
    <message>
        <source>Testing the proxy…</source>
        <translation>Test du proxy…</translation>
    </message>
</context>
<context>
    <name>RemoteControlView</name>
    <message>
        <source>The room display refused control.</source>
        <translation>L’écran de la salle a refusé le contrôle.</translation>
    </message>
    <message>
        <source>The room display ended control.</source>
        <translation>L’écran de la salle a mis fin au contrôle.</translation>
    </message>
    <message>
        <source>Control stopped.</source>
        <translation>Contrôle arrêté.</translation>
    </message>
    <message>
        <source>Control stopped because of a problem.</source>
        <translation>Contrôle arrêté à cause d’un problème.</translation>
    </message>
    <message>
        <source>The room display was disconnected.</source>
        <translation>L’écran de la salle a été déconnecté.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop control</source>
        <translation>Arrêter le contrôle</translation>
    </message>
    <message>
        <source>Remote control of the room display</source>
        <translation>Contrôle à distance de l'écran de la salle</translation>
    </message>
</context>
<context>
    <name>RoomControlIndicator</name>
    <message>
        <source>The room can control this computer</source>
        <translation>La salle peut contrôler cet ordinateur</translation>
    </message>
</context>
<context>
    <name>ScreenNaming</name>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Screen %1 — %2×%3</source>
        <translation>Écran %1 — %2×%3</translation>
    </message>
    <message>
        <source>Screen %1 — %2, %3×%4</source>
        <translation>Écran %1 — %2, %3×%4</translation>
    </message>
</context>
<context>
    <name>RoomDisplaysPage</name>
    <message>
        <source>Room displays</source>
        <translation>Écrans de salle</translation>
    </message>
    <message>
        <source>No room display is remembered yet.</source>
        <translation>Aucun écran de salle n’est encore mémorisé.</translation>
    </message>
    <message>
        <source>%1 (session id %2)</source>
        <translation>%1 (identifiant de session %2)</translation>
    </message>
    <message>
        <source>Session id %1</source>
        <translation>Identifiant de session %1</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Oublier %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Allow the room display to control this computer</source>
        <translation>Autoriser l’écran de la salle à contrôler cet ordinateur</translation>
    </message>
    <message>
        <source>Smooth video (more frames per second)</source>
        <translation>Vidéo fluide (plus d’images par seconde)</translation>
    </message>
    <message>
        <source>Largest video size</source>
        <translation>Taille vidéo maximale</translation>
    </message>
    <message>
        <source>Room displays</source>
        <translation>Écrans de salle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Compte Google</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Room displays…</source>
        <translation>Écrans de salle…</translation>
    </message>
    <message>
        <source>30 frames a second where the room display takes it, else 15</source>
        <translation>30 images par seconde si l’écran de la salle le permet, sinon 15</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second: this room display does not take smooth video</source>
        <translation>La vidéo est envoyée à %1 images par seconde : cet écran de salle n’accepte pas la vidéo fluide</translation>
    </message>
    <message>
        <source>Video is sent at %1 frames a second</source>
        <translation>La vidéo est envoyée à %1 images par seconde</translation>
    </message>
    <message>
        <source>Microphone, speaker and camera…</source>
        <translation>Micro, haut-parleur et caméra…</translation>
    </message>
</context>
<context>
    <name>SharedItemsPanel</name>
    <message>
        <source>Shared items</source>
        <translation>Éléments partagés</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partager un fichier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Take a screen shot</source>
        <translation>Faire une capture d’écran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Another file is still being sent. Wait until it has arrived, then share this one.</source>
        <translation>Un autre fichier est encore en cours d'envoi. Attendez qu'il soit arrivé, puis partagez celui-ci.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossible d'ouvrir le fichier.</translation>
    </message>
    <message>
        <source>The file is too large to share.</source>
        <translation>Le fichier est trop volumineux pour être partagé.</translation>
    </message>
    <message>
        <source>The item could not be shared.</source>
        <translation>L'élément n'a pas pu être partagé.</translation>
    </message>
    <message>
        <source>Only web addresses can be shared as links.</source>
        <translation>Seules les adresses web peuvent être partagées comme liens.</translation>
    </message>
    <message>
        <source>%1 (downloading…)</source>
        <translation>%1 (téléchargement…)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Impossible d'ouvrir ce lien.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Nothing has been shared yet. Share a file or a link for everyone in the room.</source>
        <translation>Rien n'a encore été partagé. Partagez un fichier ou un lien avec toute la salle.</translation>
    </message>
    <message>
        <source>Sending %1: %2 %</source>
        <translation>Envoi de %1 : %2 %</translation>
    </message>
    <message>
        <source>Web address to share</source>
        <translation>Adresse web à partager</translation>
    </message>
    <message>
        <source>Share link</source>
        <translation>Partager le lien</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Choose what to share</source>
        <translation>Choisissez ce que vous partagez</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Share computer sound</source>
        <translation>Partager le son de l’ordinateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présenter</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connexion : %1</translation>
    </message>
    <message>
        <source>Screen shared: %1</source>
        <translation>Écran partagé : %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non démarrée</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>déconnectée</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>connexion en cours</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connectée</translation>
    </message>
    <message>
        <source>disconnecting</source>
        <translation>déconnexion en cours</translation>
    </message>
    <message>
        <source>in the meeting</source>
        <translation>dans la réunion</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermée</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Computer sound</source>
        <translation>Son de l'ordinateur</translation>
    </message>
    <message>
        <source>Forwarded screen</source>
        <translation>Écran transféré</translation>
    </message>
    <message>
        <source>Forwarded camera</source>
        <translation>Caméra transférée</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>%1 (%2, sent)</source>
        <translation>%1 (%2, envoyé)</translation>
    </message>
    <message>
        <source>%1 (%2, received)</source>
        <translation>%1 (%2, reçu)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>No figures from the call yet.</source>
        <translation>Pas encore de mesures de l'appel.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>La mise à jour n’a pas pu être téléchargée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La version %1 est disponible.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>This is the newest version.</source>
        <translation>Ceci est la version la plus récente.</translation>
    </message>
    <message>
        <source>The update service cannot be reached. Try again later.</source>
        <translation>Le service de mise à jour est injoignable. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Version %1 is available.</source>
        <translation>La version %1 est disponible.</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Try again later.</source>
        <translation>La mise à jour n’a pas pu être téléchargée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The update was downloaded; its installer starts now.</source>
        <translation>La mise à jour a été téléchargée ; son installateur démarre maintenant.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>About…</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Install update %1</source>
        <translation>Installer la mise à jour %1</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Add document</source>
        <translation>Ajouter un document</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>L’exportation a échoué</translation>
    </message>
    <message>
        <source>The picture could not be added</source>
        <translation>Impossible d’ajouter l’image</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Reload page</source>
        <translation>Recharger la page</translation>
    </message>
    <message>
        <source>Desktop screenshot</source>
        <translation>Capture du bureau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
