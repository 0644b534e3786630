#!/usr/bin/env bash
# Writes the test-only TLS files used by the loopback HTTPS servers of the
# tests. They protect nothing: the keys are public, in this folder.
#   test-ca.pem                       a certificate authority of our own
#                                     (its key is thrown away)
#   localhost.pem / localhost.key     a server certificate for the name
#                                     "localhost" only, signed by that CA
#   self-signed.pem / self-signed.key a self-signed certificate for
#                                     localhost and 127.0.0.1, trusted by
#                                     no one
set -euo pipefail
cd "$(dirname "$0")"
days=36500
subject() { echo "/O=Terco tests/CN=$1"; }

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$days" -subj "$(subject 'Terco test CA')" \
  -keyout test-ca.key -out test-ca.pem \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign

openssl req -newkey rsa:2048 -nodes -sha256 -subj "$(subject localhost)" -keyout localhost.key -out localhost.csr
printf 'subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > localhost.ext
openssl x509 -req -in localhost.csr -CA test-ca.pem -CAkey test-ca.key -CAcreateserial -days "$days" -sha256 \
  -extfile localhost.ext -out localhost.pem
rm -f localhost.csr localhost.ext test-ca.srl test-ca.key

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$days" -subj "$(subject localhost)" \
  -keyout self-signed.key -out self-signed.pem \
  -addext subjectAltName=DNS:localhost,IP:127.0.0.1
